#pragma once

#include "engine/scene/Ref.h"
#include "game/common/Page.h"

namespace game {

// The five-star rating popup the ad manager opens after a level listed for it.
// So far it is what the ad manager calls: the popup itself (its layout and the rest of its
// behaviour) comes with the rate and share pages; tests stand in for it by deriving from this.
class RatePage : public Page<RatePage, Starts::Hidden> {
 public:
  // The live popup (set by the scene when it is created); the ad manager tests it.
  static inline engine::Ref<RatePage> instance;

  // Shows the popup with no star filled.
  virtual void Open() = 0;
};

}  // namespace game
