#pragma once

#include <string_view>

#include "engine/scene/Ref.h"
#include "game/common/Page.h"

namespace game {

// The one-line message (the toast) every part of the game shows through the ad manager's
// ShowToast. So far it is what the ad manager calls: the toast itself comes with the reward
// popups; tests stand in for it by deriving from this.
class ToastHandler : public Page<ToastHandler, Starts::Hidden> {
 public:
  // The live toast (set by the scene when it is created); the ad manager tests it.
  static inline engine::Ref<ToastHandler> Instance;

  // Shows `msg`, replacing a toast already on screen.
  virtual void ShowToast(std::string_view msg) = 0;
};

}  // namespace game
