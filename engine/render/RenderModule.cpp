/*
 * Ties the window, the scene renderer and the host's device together once per frame. Input comes
 * first: sizes are refreshed and window events are drained. Rendering then brings the window in
 * line with the device's switches, draws into stats_, reads pixels back if anyone asked, and
 * presents. showNow takes the same drawing path without the switches or the overlay's timing, so
 * it may be what shows the first frame.
 */
#include "engine/render/RenderModule.h"

#include <SDL_events.h>

#include <algorithm>

#include "engine/core/EventLog.h"
#include "engine/core/EventNames.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Clipboard.h"
#include "engine/render/InputDevices.h"
#include "engine/render/PngFile.h"
#include "engine/render/SceneRenderer.h"

namespace engine {
namespace {

// A font that cannot be loaded costs a warning and the overlay's text, not the start of the
// program.
std::shared_ptr<FontAtlas> overlayFont() {
  auto font = FontAtlas::load(FontAtlas::defaultFontPath(true), 24.f);
  if (font) return font.value();
  Log::report(LogLevel::Warning, "the frame-time overlay shows no text: " + font.error());
  return nullptr;
}

}  // namespace

Result<RenderModule*> RenderModule::install(ModuleHost& host, const Window::Options& options) {
  auto window = Window::open(options);
  if (!window) return Result<RenderModule*>::failure(window.error());
  auto renderer = SceneRenderer::create();
  if (!renderer) return Result<RenderModule*>::failure(renderer.error());
  // The host gets a module only when both parts exist. The window had to open first, because the
  // renderer needs a current OpenGL context.
  return &host.addModule<RenderModule>(host, std::move(window.value()), std::move(renderer.value()));
}

RenderModule::RenderModule(ModuleHost& host, std::unique_ptr<Window> window, std::unique_ptr<SceneRenderer> renderer)
    : host_(host), window_(std::move(window)), renderer_(std::move(renderer)), overlay_(overlayFont) {
  // The game keeps the screen awake while it runs unless it says otherwise.
  host_.device().setNeverSleep(true);
  host_.device().setFullScreen(window_->fullScreen());
  // A desktop has no share sheet: what the game shares goes on the clipboard.
  host_.device().setShareSheet([](const std::string& /*title*/, const std::string& text) {
    return putOnClipboard(text) ? Device::ShareVia::Clipboard : Device::ShareVia::None;
  });
  syncScreenSize();
}

// Takes back the function the constructor set, so the device stops offering the clipboard once
// this module is gone.
RenderModule::~RenderModule() { host_.device().setShareSheet({}); }

// Adding a layer twice has no further effect. The pointer is not owned, so a layer must be removed
// before it is destroyed.
void RenderModule::addUiLayer(UiLayer& layer) {
  if (std::find(layers_.begin(), layers_.end(), &layer) == layers_.end()) layers_.push_back(&layer);
}

void RenderModule::removeUiLayer(UiLayer& layer) { std::erase(layers_, &layer); }

void RenderModule::requestScreenshot(std::string path) { screenshots_.push_back(std::move(path)); }

void RenderModule::finish() { renderer_->finish(); }

void RenderModule::syncScreenSize() {
  const glm::ivec2 pixels = window_->drawableSize();
  host_.device().setScreenSize(pixels.x, pixels.y);
  // The input devices get both sizes because they can differ: on a high-density display an 800 x
  // 600 window may have 1600 x 1200 pixels.
  if (auto* devices = host_.module<InputDevices>()) devices->setScreen(window_->size(), pixels);
}

void RenderModule::onInput() {
  // Cheap enough to do every frame, and the input devices may have joined after us.
  syncScreenSize();
  InputDevices* devices = host_.module<InputDevices>();
  SDL_Event e;
  // The queue is drained even without input devices, so closing and resizing still work.
  while (window_->pollEvent(e)) {
    if (e.type == SDL_QUIT) host_.requestQuit(0);
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) syncScreenSize();
    if (devices) devices->handleEvent(e);
  }
}

void RenderModule::applyDeviceSwitches() {
  Device& device = host_.device();
  Input& input = host_.input();
  // F11 changes only the device's switch; the comparison below then moves the window, just as it
  // does when the game changes the switch.
  if (input.keyDown(Key::F11)) device.setFullScreen(!device.fullScreen());
  if (input.keyDown(Key::F3)) overlay_.shown = !overlay_.shown;
  if (device.fullScreen() != window_->fullScreen()) {
    window_->setFullScreen(device.fullScreen());
    // A window that could not change keeps the device's switch truthful.
    device.setFullScreen(window_->fullScreen());
    syncScreenSize();
  }
  if (device.neverSleep() != neverSleep_) {
    neverSleep_ = device.neverSleep();
    window_->setNeverSleep(neverSleep_);
  }
}

void RenderModule::onRender() {
  applyDeviceSwitches();
  // stats_ still holds the previous frame's draw calls here, as drawAndPresent replaces it
  // afterwards.
  overlay_.record(host_.time().realDeltaTime(), stats_.drawCalls);
  drawAndPresent();
}

void RenderModule::showNow() { drawAndPresent(); }

void RenderModule::drawAndPresent() {
  const glm::ivec2 pixels = window_->drawableSize();
  // A copy, so the overlay joins this frame's list without staying in layers_.
  std::vector<UiLayer*> layers = layers_;
  layers.push_back(&overlay_);
  stats_ = renderer_->draw(host_.runtime(), pixels, host_.device().qualityLevel(), layers);

  // Pixels are read before present(), since a buffer swap leaves OpenGL's back buffer undefined.
  // One read serves every waiting path and the capture, which takes the picture last because it
  // moves it away.
  if (captureNext_ || !screenshots_.empty()) {
    Image picture = renderer_->readPixels(pixels);
    for (const std::string& path : screenshots_)
      if (auto written = PngFile::write(path, picture); !written)
        Log::report(LogLevel::Error, "screenshot not taken: " + written.error());
    screenshots_.clear();
    if (captureNext_) capture_ = std::move(picture);
    captureNext_ = false;
  }
  presentWaited_ = window_->present();
  // If the first frame had a camera, draw has already tried to build the scene's programs, and
  // prepareScene returns the kept outcome at once.
  if (!firstFrameShown_) {
    firstFrameShown_ = true;
    emitEvent(ev::FrameShown);
    // Behind it, what the 3D scene will need (reported, should it fail).
    (void)renderer_->prepareScene();
  }
}

}  // namespace engine
