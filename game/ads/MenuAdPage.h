#pragma once

#include "engine/scene/Ref.h"
#include "game/common/Page.h"

namespace game {

// The full-screen picture ad for another game, opened once a run by the menu's report.
// So far it is what the ad manager calls: the popup itself (its layout and the rest of its
// behaviour) comes with the cross-promotion pages; tests stand in for it by deriving from this.
class MenuAdPage : public Page<MenuAdPage, Starts::Hidden> {
 public:
  // The live popup (set by the scene when it is created); the ad manager tests it.
  static inline engine::Ref<MenuAdPage> instance;

  // Shows the menu ad (after the menu-ad delay).
  virtual void Open() = 0;
};

}  // namespace game
