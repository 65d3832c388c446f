/*
 * Opens an SDL window with an OpenGL 3.3 core context and wraps the SDL calls that size it, read
 * its events and show its frames. open() takes the steps that can fail and fills an Impl as it
 * goes, so an early return undoes just what was reached; the private constructor only takes over
 * the finished Impl. Later calls work on that Impl: pollEvent() keeps its list of gamepads, and
 * present() relies on the vsync flag settled at opening.
 */
#include "engine/render/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <epoxy/gl.h>
#include <link.h>

#include <algorithm>
#include <chrono>
#include <string_view>
#include <vector>

#include "engine/render/RasteriserThreads.h"

namespace engine {
namespace {
// A swap that took this long waited for the display's refresh.
constexpr double kVsyncWaitSeconds = 0.002;
// Keeps the OpenGL driver's libraries loaded for the rest of the process once a context
// has loaded them: the next window (tests open many) need not load them again, and
// their caches, never freed, stay named for the leak checker instead of pointing into
// unloaded code.
void pinGlDriver() {
  static bool pinned = false;
  if (pinned) return;
  pinned = true;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
        for (std::string_view part : {"mesa", "_dri", "LLVM", "gallium", "libGL", "libEGL"})
          if (name.find(part) != std::string_view::npos) {
            // RTLD_NOLOAD loads nothing new; it finds the library already in memory and raises its
            // reference count. The handle is dropped without dlclose, so that count cannot fall
            // back to zero.
            dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD);
            break;
          }
        // Zero tells dl_iterate_phdr to go on to the next library.
        return 0;
      },
      nullptr);
}

}  // namespace

struct Window::Impl {
  RenderMode mode = RenderMode::Window;
  Uint32 subsystems = 0;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool vsync = false;
  bool fullScreen = false;
  std::vector<SDL_GameController*> pads;

  // Tears down in the reverse order of open(), since pads, context and window need their
  // subsystems still running. The checks let a half-filled Impl be destroyed when open() fails
  // midway.
  ~Impl() {
    for (SDL_GameController* p : pads) SDL_GameControllerClose(p);
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    if (subsystems) SDL_QuitSubSystem(subsystems);
    SDL_EnableScreenSaver();
  }
};

Result<std::unique_ptr<Window>> Window::open(const Options& o) {
  using R = Result<std::unique_ptr<Window>>;
  if (o.mode == RenderMode::None) return R::failure("no window is drawn in the render mode \"none\"");
  auto impl = std::make_unique<Impl>();
  impl->mode = o.mode;

  limitRasteriserThreads();
  // Offscreen drawing needs no display: SDL's offscreen driver gives an EGL context.
  if (o.mode == RenderMode::Offscreen)
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  else
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  const Uint32 wanted = SDL_INIT_VIDEO | (o.mode == RenderMode::Window ? SDL_INIT_GAMECONTROLLER : 0u);
  if (SDL_InitSubSystem(wanted) != 0) return R::failure(std::string("cannot start the video system: ") + SDL_GetError());
  // Recorded only after the start succeeded, so ~Impl quits exactly the subsystems that were
  // started here.
  impl->subsystems = wanted;

  // These must be set before SDL_CreateWindow, because the window's pixel format is chosen from
  // them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (o.mode == RenderMode::Offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  impl->window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                                  flags);
  if (!impl->window) return R::failure(std::string("cannot open a window: ") + SDL_GetError());
  impl->context = SDL_GL_CreateContext(impl->window);
  if (!impl->context) return R::failure(std::string("cannot make an OpenGL 3.3 context: ") + SDL_GetError());
  // Epoxy gives ten times the major version plus the minor, so 3.3 reads as 33. It asks the
  // current context, which SDL_GL_CreateContext has just made current.
  if (epoxy_gl_version() < 33) return R::failure("the OpenGL context is older than 3.3");
  pinGlDriver();
  spreadRasteriserThreads();
  // The flag ends up true only if the driver accepted the interval; a refusal falls through to
  // interval 0 below, and present() then never reports a wait.
  impl->vsync = o.mode == RenderMode::Window && o.vsync && SDL_GL_SetSwapInterval(1) == 0;
  if (!impl->vsync) SDL_GL_SetSwapInterval(0);
  SDL_DisableScreenSaver();
  return std::unique_ptr<Window>(new Window(std::move(impl)));
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Window::~Window() = default;

RenderMode Window::mode() const { return impl_->mode; }

glm::ivec2 Window::size() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(impl_->window, &w, &h);
  return {w, h};
}

// Can be larger than size() because the window allows high DPI: at a display scale of 2, a 1280 x
// 720 window may have 2560 x 1440 pixels.
glm::ivec2 Window::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  return {w, h};
}

void Window::setSize(glm::ivec2 size) { SDL_SetWindowSize(impl_->window, size.x, size.y); }

bool Window::fullScreen() const { return impl_->fullScreen; }

void Window::setFullScreen(bool on) {
  // The desktop kind of full screen keeps the display's current mode. The flag changes only on
  // success, so fullScreen() stays right after a refusal.
  if (SDL_SetWindowFullscreen(impl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) impl_->fullScreen = on;
}

void Window::setNeverSleep(bool on) {
  if (on)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

bool Window::pollEvent(SDL_Event& event) {
  if (!SDL_PollEvent(&event)) return false;
  // Gamepads plugged in (or there at start) are opened so their events arrive.
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    // For an added device `which` is a device index, but for a removed one it is an instance id,
    // hence the comparison through the joystick below. A pad that cannot be opened is not stored.
    if (SDL_GameController* p = SDL_GameControllerOpen(event.cdevice.which)) impl_->pads.push_back(p);
  } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
    auto& pads = impl_->pads;
    for (auto it = pads.begin(); it != pads.end(); ++it)
      if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == event.cdevice.which) {
        SDL_GameControllerClose(*it);
        // Erasing invalidates the iterator, so the loop has to stop here.
        pads.erase(it);
        break;
      }
  }
  return true;
}

// Times the swap to tell whether it blocked: 12 ms counts as a wait, 0.5 ms does not, and the
// caller must then pace that frame itself.
bool Window::present() {
  const auto start = std::chrono::steady_clock::now();
  SDL_GL_SwapWindow(impl_->window);
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return impl_->vsync && took >= kVsyncWaitSeconds;
}

std::string Window::rendererName() const {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name ? name : "?";
}

}  // namespace engine
