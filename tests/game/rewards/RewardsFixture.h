#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/menus/Menupage.h"
#include "tests/game/menus/MenuFixture.h"

namespace rewards_testing {

// The reward popups as the game builds them: the menu scene (with the welcome gift, the
// daily gift, the offline earnings and the clock bookkeeping) over a launch scene whose ad
// manager has the recording stand-ins of the ad tests plus the real kept popups (gift box,
// coins added, unlock by video, toast). The device clock is pinned and the zone is UTC, so
// local times are what the tests say.
class RewardsFixture : public menus_testing::MenuFixture {
 protected:
  RewardsFixture();
  ~RewardsFixture() override;

  // The menu of a player who has been here before (named, so no name page), with the
  // bonuses of this launch already looked at: nothing opens on its own.
  game::Menupage& openMenuQuietly();

  // The device clock reads `iso` (local time) from now on.
  void clockAt(const char* iso);
  void clockForward(std::chrono::seconds by);

  // A rewarded video is ready, `press` asks for it, and it is watched to the end.
  void watchVideoAfter(const std::function<void()>& press);

  static int cash() { return game::Menupage::Getcash(); }
  // The texts of the toasts since the last clearEvents().
  std::vector<std::string> toasts() const { return reported(engine::ev::Toast, "text"); }
  int cashEvents() const { return int(eventsNamed(engine::ev::Cash).size()); }

 private:
  std::optional<std::string> savedZone_;
};

}  // namespace rewards_testing
