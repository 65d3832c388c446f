#pragma once

#include "engine/scene/Ref.h"
#include "game/common/Page.h"

namespace game {

// The gift box offered after a completed level listed for it: a rewarded video opens it.
// So far it is what the ad manager calls: the popup itself (its layout and the rest of its
// behaviour) comes with the reward popups; tests stand in for it by deriving from this.
class GiftBoxPopUp : public Page<GiftBoxPopUp, Starts::Hidden> {
 public:
  // The live popup (set by the scene when it is created); the ad manager tests it.
  static inline engine::Ref<GiftBoxPopUp> instance;

  // Shows the offer.
  virtual void Open() = 0;
};

}  // namespace game
