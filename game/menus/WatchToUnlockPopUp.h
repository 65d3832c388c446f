#pragma once

#include "engine/scene/Ref.h"
#include "game/common/Page.h"

namespace game {

// The offer of one locked vehicle for a rewarded video, after a level listed for it.
// So far it is what the ad manager calls: the popup itself (its layout and the rest of its
// behaviour) comes with the unlock by video; tests stand in for it by deriving from this.
class WatchToUnlockPopUp : public Page<WatchToUnlockPopUp, Starts::Hidden> {
 public:
  // The live popup (set by the scene when it is created); the ad manager tests it.
  static inline engine::Ref<WatchToUnlockPopUp> instance;

  // Shows the offer of the next locked vehicle.
  virtual void Open() = 0;
};

}  // namespace game
