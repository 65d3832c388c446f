#pragma once

namespace engine {

// A part of the platform layer that takes its turn in the frame: physics, tweens,
// the window and renderer, the script runner. Modules run in the order they were added.
// A module that needs more of the engine than its own part is given the ModuleHost.
class EngineModule {
 public:
  virtual ~EngineModule() = default;
  virtual void onInput() {}         // 1: window events, scripts
  virtual void onPhysicsStep() {}   // 3: after the components' steps (the world, its events)
  virtual void onAnimate() {}       // 6: tweens
  virtual void onRender() {}        // 8: drawing
  virtual void onFrameEnd() {}      // after the frame, before destroyed objects go
};

}  // namespace engine
