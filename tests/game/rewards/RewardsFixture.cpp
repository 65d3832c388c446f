/*
 * Gives reward tests a fixed moment, 10:00 on 2 March 2026, in UTC. The constructor sets zone and
 * clock and leaves a hook that adds the upgrade camera rig and the kept popups to a scene built
 * later. The destructor restores the zone, because the environment outlives a single test.
 */
#include "tests/game/rewards/RewardsFixture.h"

#include <stdlib.h>
#include <time.h>

#include "engine/device/Device.h"
#include "game/rewards/MenuBonusOffers.h"
#include "game/scenes/RewardPopups.h"

namespace rewards_testing {

RewardsFixture::RewardsFixture() {
  // Copied into a string at once, since setenv may invalidate the pointer getenv returned.
  if (const char* tz = getenv("TZ")) savedZone_ = tz;
  setenv("TZ", "UTC0", 1);
  tzset();
  clockAt("2026-03-02T10:00:00");
  alsoBuild = [this](engine::SceneObject& root) {
    auto& rig = engine::SceneObject::create("Upgrades_N_Camera", &root);
    manager->Upgrades_N_Camera = &rig;
    game::buildKeptRewardPopups(root, rig);
  };
}

RewardsFixture::~RewardsFixture() {
  if (savedZone_) setenv("TZ", savedZone_->c_str(), 1);
  else unsetenv("TZ");
  tzset();
}

game::Menupage& RewardsFixture::openMenuQuietly() {
  // Stored before the menu opens, or the name page would come up first.
  temp->setString("myName", "Rider");
  game::Menupage& menu = openMenu();
  // The offers wait a second after the menu comes in; by then this launch's are done.
  game::MenuBonusOffers::OfferedThisLaunch = true;
  return menu;
}

void RewardsFixture::clockAt(const char* iso) {
  engine.device().pinClock(*engine::parseIsoTime(iso), engine.time().realSinceStart());
}

void RewardsFixture::clockForward(std::chrono::seconds by) { engine.device().moveClock(by); }

void RewardsFixture::watchVideoAfter(const std::function<void()>& press) {
  network->rewardedLoaded = true;
  press();
  manager->VideoWatchedSuccessfully(true);
}

}  // namespace rewards_testing
