#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace game {

// Offers the bonuses that are due over the main menu when it first shows after launch,
// one popup after another: the welcome gift at the very first launch, then the daily gift
// when kDailyGiftHours or more have passed since it was last offered, then the offline
// earnings for kOfflineLeastHours or more away. It waits kDelaySeconds after the menu
// comes in, and for whatever else is up over the menu (the name page, the menu ad) to go,
// and for each popup to close before the next. Once a launch: the menu scene's later
// entries (back from a level) offer nothing. It sits beside the clock bookkeeping
// (DateController) in the menu scene.
class MenuBonusOffers : public engine::Component {
 public:
  static constexpr float kDelaySeconds = 1.f;
  static constexpr double kDailyGiftHours = 24.0;
  static constexpr double kOfflineLeastHours = 1.0;

  // The bonuses have been looked at during this launch; false when the process starts and
  // again whenever the launch scene is built (a game restarted in the same process).
  static inline bool OfferedThisLaunch = false;

  void onFirstRun() override;

 private:
  engine::Routine offer();
};

}  // namespace game
