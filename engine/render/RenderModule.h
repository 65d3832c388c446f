#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "engine/module/ModuleHost.h"
#include "engine/render/FrameTimeOverlay.h"
#include "engine/render/Image.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Window.h"

namespace engine {

class InputDevices;
class SceneRenderer;
class UiLayer;

// The window and the renderer as a part of the frame. In the input phase it takes the
// window's events (closing quits, resizing resizes, the rest goes to the input devices);
// in the render phase it follows the device's full-screen and never-sleep switches, F11
// (full screen) and F3 (the frame-time overlay), draws the scene and the UI pass, takes
// the screenshots asked for, and shows the frame.
//
// The window opens ready to draw user interface; the programs of the 3D scene are built
// once the first frame is on screen, so a start screen shows as soon as can be.
class RenderModule : public EngineModule {
 public:
  // Opens the window (or offscreen surface) and adds the module to the engine; an error
  // value says why nothing could be drawn.
  static Result<RenderModule*> install(ModuleHost& host, const Window::Options& options);

  RenderModule(ModuleHost& host, std::unique_ptr<Window> window, std::unique_ptr<SceneRenderer> renderer);
  ~RenderModule() override;

  Window& window() { return *window_; }
  const RenderStats& lastStats() const { return stats_; }
  FrameTimeOverlay& overlay() { return overlay_; }
  // True when the last frame's showing waited for the display (the loop need not pace).
  bool lastPresentWaited() const { return presentWaited_; }

  // Layers painted in the UI pass besides the scene's UI layer components.
  void addUiLayer(UiLayer& layer);
  void removeUiLayer(UiLayer& layer);

  // Saves this frame's picture as a PNG once it is drawn (the script command `screenshot`).
  void requestScreenshot(std::string path);
  // Keeps this frame's picture for takeCapture() (tests look at pixels).
  void captureNextFrame() { captureNext_ = true; }
  Image takeCapture() { return std::move(capture_); }
  // Waits until the GPU has finished what was drawn (for timing whole frames).
  void finish();
  // Draws what the scene shows now and puts it on screen, outside the frame loop: the
  // game shows its start screen this way before it loads the rest.
  void showNow();

  void onInput() override;
  void onRender() override;

 private:
  void applyDeviceSwitches();
  void syncScreenSize();
  void drawAndPresent();

  ModuleHost& host_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<SceneRenderer> renderer_;
  FrameTimeOverlay overlay_;
  std::vector<UiLayer*> layers_;
  std::vector<std::string> screenshots_;
  RenderStats stats_;
  Image capture_;
  bool captureNext_ = false;
  bool presentWaited_ = false;
  bool neverSleep_ = true;
  bool firstFrameShown_ = false;
};

}  // namespace engine
