// The car's health, the repair button and its pulse, repairs free and by video, the
// continue by video, and the 5000-coin video.
#include <gtest/gtest.h>

#include "engine/physics/RigidBody.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "game/level/PlayercontrolUI.h"
#include "game/vehicles/CheckVehilcestatusnow.h"
#include "packages/carphysics/CarController.h"
#include "packages/tween/Tweens.h"
#include "tests/game/level/LevelFixture.h"

namespace {

using level_testing::LevelFixture;
using Strings = std::vector<std::string>;

class CarHealth : public LevelFixture {
 protected:
  void SetUp() override {
    openLevel();
    letLevelIn();
  }
  // Looked up through the level on each call and not stored, because a test that opens the level
  // again gets another car.
  carphysics::CarController& car() const { return *game::PlayercontrolUI::_CheckVehilceref->_MotrController; }
  void headOn(int hits) {
    // A hit of strength 1 takes an eighth of full health: three leave 0.625 and eight leave 0.
    for (int i = 0; i < hits; ++i) car().damageReport(1.f);  // as the car package reports a hit
  }
  // The reward of the video the ad manager was asked for.
  void videoEnds(bool rewarded) { manager->VideoWatchedSuccessfully(rewarded); }
};

TEST_F(CarHealth, EightHeadOnHitsLeaveNoHealthButNoOfferTheNinthStartsItTwoSecondsLater) {
  // The tests that wait for the continue offer pass a save point first, so that there is a place
  // to continue from.
  enter("Savepoint");
  headOn(8);
  // 8 x 0.125 is exactly 1 and each step is exact in binary floating point, so comparing with 0
  // needs no tolerance.
  EXPECT_EQ(level().carHealth(), 0.f) << "exactly empty";
  EXPECT_EQ(level().HealthBar->fillAmount(), 0.f);
  EXPECT_FALSE(level().OutOfHealthObj->shownSelf());
  // Longer than the two seconds the offer takes, which shows that reaching zero did not start it.
  // It takes a hit that arrives when health is already empty.
  run(3.0);
  EXPECT_FALSE(level().Resumepage->shownSelf());
  headOn(1);
  EXPECT_EQ(level().carHealth(), 0.f);
  EXPECT_TRUE(level().OutOfHealthObj->shownSelf());
  // 1.96 s and then 0.06 s put the checks just before and just after the two-second mark.
  run(1.96);
  EXPECT_FALSE(level().Resumepage->shownSelf());
  run(0.06);
  EXPECT_TRUE(level().Resumepage->shownSelf());
  EXPECT_TRUE(vehicle().get<engine::RigidBody>()->isKinematic()) << "the car stops where it is";
}

TEST_F(CarHealth, FurtherHitsPushTheOfferBack) {
  enter("Savepoint");
  headOn(9);
  run(1.5);
  headOn(1);
  // By now 3 s have passed since the ninth hit but 1.5 s since the tenth. An offer still timed
  // from the ninth would be up.
  run(1.5);
  EXPECT_FALSE(level().Resumepage->shownSelf()) << "2 s from the last hit";
  run(0.6);
  EXPECT_TRUE(level().Resumepage->shownSelf());
}

// Health falls by an eighth of each strength, so 1, 1 and 0.4 take 0.25 and 0.05 and leave 0.7.
// The limit is strict: the extra 0.01 in the last row is what starts the pulse.
TEST_F(CarHealth, TheRepairButtonPulsesFromTheThirdHeadOnHitButNotAtExactlySevenTenths) {
  struct Row {
    std::vector<float> hits;
    bool pulse;
  } rows[] = {
      {{1.f, 1.f}, false},        // 0.75 left
      {{1.f, 1.f, 1.f}, true},    // 0.625 < 0.7
      {{1.f, 1.f, 0.4f}, false},  // 0.7 exactly (in float): no pulse
      {{1.f, 1.f, 0.4f, 0.01f}, true},
  };
  for (const Row& row : rows) {
    // SetUp has already opened a level, so it is closed by hand before each row opens its own.
    // Every row then starts with full health.
    TearDown();
    openLevel();
    letLevelIn();
    for (float v : row.hits) car().damageReport(v);
    EXPECT_EQ(level().repairPulseRunning(), row.pulse) << "health " << level().carHealth();
    EXPECT_EQ(tween::isTweening(*level().RepairBtn), row.pulse);
  }
  // Carries on from the last row, whose pulse is running.
  run(0.25);
  EXPECT_GT(level().RepairBtn->transform().localScale().x, 1.f) << "it swells and shrinks";
}

TEST_F(CarHealth, OnAFreshInstallTheFirstRepairIsFreeAndEveryLaterOneNeedsAVideoThatLeavesTheCount) {
  headOn(3);
  level().RepairCar();
  EXPECT_EQ(level().carHealth(), 1.f);
  EXPECT_EQ(level().HealthBar->fillAmount(), 1.f);
  EXPECT_FALSE(level().repairPulseRunning());
  EXPECT_EQ(level().RepairBtn->transform().localScale(), glm::vec3(1.f));
  // The default of -1 tells a stored 0 from a missing key, so this also proves that the count was
  // written.
  EXPECT_EQ(temp->getInt("RepairCount", -1), 0);
  EXPECT_TRUE(level().watchVideoToRepairTxt->shownSelf()) << "the next one is offered by video";

  headOn(3);
  level().RepairCar();
  EXPECT_EQ(level().carHealth(), 0.625f) << "nothing until the video's reward";
  videoEnds(false);
  EXPECT_EQ(level().carHealth(), 0.625f) << "a video without its reward repairs nothing";
  // The request is made again, because the first video has already ended without its reward.
  level().RepairCar();
  videoEnds(true);
  EXPECT_EQ(level().carHealth(), 1.f);
  EXPECT_EQ(temp->getInt("RepairCount", -1), 0) << "a video repair leaves the count where it was";
}

TEST_F(CarHealth, RepairingCancelsAPendingOutOfHealthOffer) {
  enter("Savepoint");
  headOn(9);
  ASSERT_TRUE(level().OutOfHealthObj->shownSelf());
  // The first repair on a fresh install is free, so it takes effect at once and no video has to
  // end first.
  level().RepairCar();
  EXPECT_FALSE(level().OutOfHealthObj->shownSelf());
  run(3.0);
  EXPECT_FALSE(level().Resumepage->shownSelf()) << "repaired: nothing to continue from";
  EXPECT_FALSE(vehicle().get<engine::RigidBody>()->isKinematic());
}

TEST_F(CarHealth, AContinueByVideoPutsTheCarBackRepairedOnItsSavePointAndReportsTheLevelAgain) {
  engine::SceneObject& save = enter("Savepoint");
  save.transform().setPosition({0.f, 0.4f, 20.f});
  // The save volume was moved after it had been entered, so its new pose is stored by hand. The
  // car must come back to z = 20.
  trigger().SaveVehicleposition(save.transform());
  headOn(9);
  run(2.1);
  ASSERT_TRUE(level().Resumepage->shownSelf());
  const float topSpeed = car().maxSpeedTemp;
  // The top speed is cut to 60 percent so that the continue has something to restore; maxSpeedTemp
  // holds the full value it must return to.
  car().maxspeed = topSpeed * 0.6f;
  level().Watchvideonow();
  run(1.0);
  videoEnds(true);
  EXPECT_FALSE(level().Resumepage->shownSelf());
  EXPECT_FALSE(level().Showingresumepage);
  EXPECT_FALSE(vehicle().get<engine::RigidBody>()->isKinematic()) << "physics on again";
  EXPECT_NEAR(vehicle().transform().position().z, 20.f, 0.05f);
  EXPECT_EQ(level().carHealth(), 1.f);
  EXPECT_FALSE(level().OutOfHealthObj->shownSelf());
  EXPECT_EQ(car().maxspeed, topSpeed) << "the top speed restored";
  // The first report comes from opening the level and the second from the continue.
  EXPECT_EQ(reports(), (Strings{"page:InGame", "page:InGame"}));
  run(8.0);
  EXPECT_FALSE(level().Showlevelfailobj->shownSelf()) << "the countdown stopped";
}

TEST_F(CarHealth, AContinueWhileHitsStillPendCancelsTheirOffer) {
  enter("Savepoint");
  enter("Crash");
  // The ninth hit also starts the two-second wait for an offer of its own. Without being
  // cancelled, that offer would come up after the car had already continued.
  headOn(9);  // out of health while the offer for the crash is up
  level().Watchvideonow();
  videoEnds(true);
  run(3.0);
  EXPECT_FALSE(level().Resumepage->shownSelf()) << "continued: the offer of the hits is off";
  EXPECT_FALSE(level().OutOfHealthObj->shownSelf());
}

TEST_F(CarHealth, TheCoinsVideoPaysExactlyFiveThousandOnceAndItsButtonStaysOff) {
  temp->setInt("Totalcash", 250);
  level().WatchVideo5000();
  EXPECT_FALSE(level().Watch500Btn->interactable());
  videoEnds(true);
  // The reward is delivered twice for one request. The total must be 250 + 5000 = 5250 and the
  // message must appear once.
  videoEnds(true);
  EXPECT_EQ(temp->getInt("Totalcash", 0), 5250);
  EXPECT_EQ(toast->shown, Strings{" Congratulations 5000 coins added!"});
  run(5.0);
  EXPECT_FALSE(level().Watch500Btn->interactable()) << "for the rest of the run";
}

TEST_F(CarHealth, WithoutItsRewardTheCoinsVideoPaysNothing) {
  level().WatchVideo5000();
  videoEnds(false);
  // Checks the key and not its value, so a write of 0 would fail as well.
  EXPECT_FALSE(temp->hasKey("Totalcash"));
  EXPECT_TRUE(toast->shown.empty());
}

TEST_F(CarHealth, ResetAsksTheCarPackageToPutTheCarUpright) {
  vehicle().transform().setEulerAngles({0.f, 30.f, 170.f});  // on its roof
  level().ResetCar();
  const glm::vec3 e = vehicle().transform().eulerAngles();
  // remainder brings the angle into -180 to 180, so a roll of 359.5 counts as -0.5 and passes as
  // upright.
  EXPECT_NEAR(std::abs(std::remainder(e.z, 360.f)), 0.f, 1.f);
  EXPECT_NEAR(e.y, 30.f, 1.f) << "its heading kept";
}

}  // namespace
