#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "engine/core/Result.h"
#include "engine/render/RenderMode.h"

union SDL_Event;

namespace engine {

// The game's window and its OpenGL 3.3 context: landscape, resizable, switchable to
// full screen, keeping the screen awake while it runs. In offscreen mode the same
// context draws into a surface of its own through EGL, with no display at all.
class Window {
 public:
  struct Options {
    RenderMode mode = RenderMode::Window;
    int width = 1280;
    int height = 720;
    std::string title = "Stunt Rider";
    bool vsync = true;  // windows only; offscreen frames never wait
  };

  // Opens the window and its context; an error value says why none could be made.
  static Result<std::unique_ptr<Window>> open(const Options& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  RenderMode mode() const;
  // In window units (what touches and the mouse report) and in pixels (what is drawn).
  glm::ivec2 size() const;
  glm::ivec2 drawableSize() const;
  void setSize(glm::ivec2 size);
  bool fullScreen() const;
  void setFullScreen(bool on);
  void setNeverSleep(bool on);
  // The next waiting event of the window system, if any.
  bool pollEvent(SDL_Event& event);
  // Shows what was drawn; true when it waited for the display's refresh (so the frame
  // loop need not pace itself).
  bool present();
  // "llvmpipe (...)" or the GPU's name, for logs.
  std::string rendererName() const;

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
