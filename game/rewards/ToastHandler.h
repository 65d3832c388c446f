#pragma once

#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "game/common/Page.h"

namespace engine {
class SceneObject;
class TextLabel;
}  // namespace engine

namespace game {

// The one-line message (the toast) every part of the game shows through the ad manager's
// ShowToast: a dark panel low on the screen that pops up, stays kSeconds of real time (so a
// pause or a held game does not keep it up) and goes. A new toast replaces the one on screen
// and starts over: the toast is hidden and shown again. It lets presses through to what lies
// under it. It sits on the launch scene's kept objects, so it is there in every scene.
class ToastHandler : public Page<ToastHandler, Starts::Hidden> {
 public:
  // The live toast (set by the scene when it is created); the ad manager tests it.
  static inline engine::Ref<ToastHandler> Instance;

  static constexpr float kSeconds = 2.5f;        // on screen, real time
  static constexpr float kPopSeconds = 0.25f;    // its appearance, real time

  engine::Ref<engine::TextLabel> ToastTxt;

  // Builds the toast on `screen` (a canvas over the pages).
  static ToastHandler& build(engine::SceneObject& screen);

  // Shows `msg`, replacing a toast already on screen.
  virtual void ShowToast(std::string_view msg);

 protected:
  void onPageShown() override;
  void onPageHidden() override;

 private:
  engine::Routine hideLater();
  void fitToText();

  engine::Ref<engine::SceneObject> pill_;
  engine::RoutineHandle hiding_;
};

}  // namespace game
