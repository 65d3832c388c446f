// The level run controller from the start of a level to its end: what comes in when,
// the help panel, the crash paths with the continue offer and its countdown, the finish,
// the reports to the ad manager, and a run ending only once.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/SoundSource.h"
#include "engine/core/EventNames.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/level/LevelComplete.h"
#include "game/level/LevelContainer.h"
#include "game/level/PlayercontrolUI.h"
#include "game/menus/Levelselection.h"
#include "game/menus/Menupage.h"
#include "game/vehicles/BikeControl.h"
#include "game/vehicles/Bikecontrolinputcontrol.h"
#include "game/vehicles/CheckVehilcestatusnow.h"
#include "tests/game/level/LevelFixture.h"

namespace {

using game::UIcontrols;
using level_testing::LevelFixture;
using Strings = std::vector<std::string>;
namespace ev = engine::ev;

// The tests play the course themselves: enter() stands for the volumes the vehicle would drive
// into and run() moves time in steps of 0.02 s. reports() keeps growing from the start of the
// level, so comparing it with a whole list also proves that nothing else was reported in between.
class LevelRun : public LevelFixture {};

TEST_F(LevelRun, ASecondInTheLevelComesInWithTheVehicleTheControlsOfItsKindAndTheMusic) {
  openLevel();
  EXPECT_TRUE(level().LoadingObj->shownInHierarchy()) << "covered while it comes in";
  EXPECT_FALSE(game::PlayercontrolUI::_CheckVehilceref) << "no vehicle before the second is up";
  // Stays just short of the controller's one-second wait; letLevelIn() below then crosses it, so
  // the two sets of checks lie on either side of that moment.
  run(0.9);
  EXPECT_FALSE(game::PlayercontrolUI::_CheckVehilceref);
  EXPECT_TRUE(reports().empty());
  letLevelIn();
  EXPECT_FALSE(level().LoadingObj->shownSelf());
  EXPECT_EQ(vehicle().name(), "Car1");
  EXPECT_TRUE(level().MotrCanvas->object().shownSelf()) << "a car gets the car controls";
  EXPECT_FALSE(level().BikercontrolCanvas->object().shownSelf());
  EXPECT_TRUE(level().Playbg->isPlaying());
  EXPECT_TRUE(level().Playbgambience->isPlaying());
  EXPECT_EQ(reports(), Strings{"page:InGame"});
  EXPECT_EQ(eventsNamed(ev::ReportPage).back().integer("score"), 1000) << "reported with the level's reward";
  EXPECT_TRUE(level().HealthBar->object().shownInHierarchy()) << "a car has its health";
  EXPECT_EQ(trigger().Savepos, glm::vec3(0.f, 0.4f, 0.f)) << "the spawn is the first save point";
}

TEST_F(LevelRun, ABikeGetsTheBikeControlsBridgedToItAndNoCarHud) {
  openLevel({.vehicle = "Bike2"});
  letLevelIn();
  EXPECT_TRUE(level().BikercontrolCanvas->object().shownSelf());
  EXPECT_FALSE(level().MotrCanvas->object().shownSelf());
  ASSERT_TRUE(game::Bikecontrolinputcontrol::Obj);
  EXPECT_EQ(game::Bikecontrolinputcontrol::Obj->bikeScript.get(),
            game::PlayercontrolUI::_CheckVehilceref->_Bikecontrolref);
  EXPECT_FALSE(level().RepairBtn->shownSelf()) << "a bike is never damaged: no repair";
}

TEST_F(LevelRun, TheHelpPanelComesOnlyOnLevelOneAfterOnePointTwoSecondsAndNeverOnceClosed) {
  struct Row {
    int level;
    int helpStored;  // -1: none stored
    bool shown;
  } rows[] = {
      {1, -1, true},   // a fresh install's first level
      {1, 1, false},   // closed once before
      {2, -1, false},  // other levels never
      {15, -1, false},
  };
  // Each row is a level of its own, so it is opened and torn down by hand. The test framework
  // calls TearDown once more after the body, which means TearDown has to bear being called twice
  // in a row.
  for (const Row& row : rows) {
    SCOPED_TRACE("level " + std::to_string(row.level) + ", help " + std::to_string(row.helpStored));
    // The key is deleted, not just left alone, because the second row stores a 1: without this the
    // level 2 row would hide the panel whatever its level number did.
    if (row.helpStored >= 0)
      temp->setInt("Help", row.helpStored);
    else
      temp->deleteKey("Help");
    openLevel({.level = row.level});
    // 1.15 s and then 0.1 s more make 1.25 s, so the two checks stand on either side of the 1.2 s
    // mark.
    run(1.15);
    EXPECT_FALSE(level().mg_Help->shownSelf()) << "not before 1.2 s";
    run(0.1);
    EXPECT_EQ(level().mg_Help->shownSelf(), row.shown);
    TearDown();
    events.clear();
  }
}

TEST_F(LevelRun, ClosingTheHelpStoresItSoTheNextLevelOneHasNone) {
  openLevel();
  run(1.3);
  ASSERT_TRUE(level().mg_Help->shownSelf());
  level().CloseHelp();
  EXPECT_FALSE(level().mg_Help->shownSelf());
  EXPECT_EQ(temp->getInt("Help", 0), 1);
  // Ends the first level but must leave the stored Help value in place, as the second openLevel()
  // depends on it. The 2.0 s run afterwards is well past the 1.2 s at which the panel would come.
  TearDown();
  openLevel();
  run(2.0);
  EXPECT_FALSE(level().mg_Help->shownSelf());
}

TEST_F(LevelRun, ACrashBeforeAnySavePointFailsTheLevelAndTheFailPageOpensHalfASecondLater) {
  openLevel();
  letLevelIn();
  // The spawn already fills Savepos, yet that does not count towards the continue offer: without a
  // Savepoint volume entered first, the crash goes straight to the fail.
  enter("Crash");
  EXPECT_TRUE(vehicle().get<engine::RigidBody>()->isKinematic()) << "the vehicle stops dead";
  EXPECT_FALSE(level().Resumepage->shownSelf()) << "no save point: no offer";
  EXPECT_EQ(reports(), (Strings{"page:InGame", "action:Lvl_Fail"}));
  // 0.46 s and 0.06 s add up to 0.52 s, one check on each side of the half second. The action is
  // reported at the crash itself, the page only when it opens.
  run(0.46);
  EXPECT_FALSE(level().Showlevelfailobj->shownSelf());
  run(0.06);
  EXPECT_TRUE(level().Showlevelfailobj->shownSelf());
  EXPECT_EQ(reports(), (Strings{"page:InGame", "action:Lvl_Fail", "page:LFPage"}));
  EXPECT_TRUE(game::Menupage::Isfromelevelfail);
  EXPECT_FALSE(level().Playbg->isPlaying()) << "the music stops";
}

TEST_F(LevelRun, ACrashAfterASavePointCountsSevenSecondsDownLinearlyThenFails) {
  openLevel();
  letLevelIn();
  enter("Savepoint");
  EXPECT_TRUE(level().Savepointreached);
  enter("Crash");
  ASSERT_TRUE(level().Resumepage->shownSelf());
  engine::UiImage& ring = *level().Resumefillimg;
  engine::TextLabel& seconds = *level().Resumetimertext;
  EXPECT_EQ(seconds.text(), "7");
  Strings shown{seconds.text()};
  // 350 steps of 0.02 s are the full 7 s, so the loop stops one step short: at step 349 there is
  // 0.02 s left and the offer must still be open. Halfway, at step 175, 3.5 s are left and the
  // ring stands at 0.5.
  for (int step = 1; step < 350; ++step) {
    run(kStep);
    // Worked out afresh from the step number, so the expected value gathers no rounding error over
    // the steps.
    const float left = 7.f - float(step) * kStep;
    ASSERT_NEAR(ring.fillAmount(), left / 7.f, 1e-4) << "the ring empties linearly, step " << step;
    // Keeps a text only when it changes, so a number skipped, repeated later or out of order would
    // spoil the list. The label rounds up: with 0.02 s left it still reads 1, and 0 is never seen
    // while the offer is open.
    if (seconds.text() != shown.back()) shown.push_back(seconds.text());
  }
  EXPECT_EQ(shown, (Strings{"7", "6", "5", "4", "3", "2", "1"}));
  EXPECT_TRUE(level().Resumepage->shownSelf()) << "still offered just before the end";
  EXPECT_EQ(reports().back(), "page:InGame");
  // Goes from 6.98 s to 7.02 s. One step would land on the end itself, where rounding could
  // decide; the second step is the margin.
  run(2 * kStep);
  EXPECT_FALSE(level().Resumepage->shownSelf());
  EXPECT_FALSE(level().Showingresumepage);
  EXPECT_EQ(reports().back(), "action:Lvl_Fail");
  run(0.52);
  EXPECT_TRUE(level().Showlevelfailobj->shownSelf());
}

TEST_F(LevelRun, PausingFreezesTheCountdownAndResumingGoesOnFromTheSameValue) {
  openLevel();
  letLevelIn();
  enter("Savepoint");
  enter("Crash");
  run(2.0);
  const float before = level().remainingContinueTime();
  level().Showpausepopup();
  EXPECT_EQ(engine::time().timeScale(), 0.f);
  EXPECT_TRUE(level().Pausepage->shownSelf());
  // About 5 s of the offer are left, so ten real seconds would have run it out if it did not
  // follow the time scale. Since no step is taken, the value can be compared exactly.
  run(10.0);
  EXPECT_EQ(level().remainingContinueTime(), before) << "no steps at time scale 0";
  EXPECT_TRUE(level().Resumepage->shownSelf());
  level().Hidepausepopup();
  EXPECT_EQ(engine::time().timeScale(), 1.f);
  run(1.0);
  EXPECT_NEAR(level().remainingContinueTime(), before - 1.f, 0.03f);
}

TEST_F(LevelRun, ACrashWhileFinishingStopsTheVehicleButOpensNoOfferAndNoFailPage) {
  openLevel();
  letLevelIn();
  enter("Savepoint");
  engine::SceneObject& finish = enter("Finishcam");
  EXPECT_FALSE(finish.shownSelf()) << "the finish fires once";
  EXPECT_TRUE(game::LevelComplete::IsShownLvlCompelte);
  EXPECT_FALSE(level().MotrCanvas->enabled()) << "the controls are off (the object stays)";
  EXPECT_TRUE(level().MotrCanvas->object().shownSelf());
  enter("Crash");
  EXPECT_TRUE(vehicle().get<engine::RigidBody>()->isKinematic());
  // Longer than the half second a fail page would need, but shorter than the 3 s to the level
  // check, so neither a fail nor a win may be in the reports yet.
  run(2.0);
  EXPECT_FALSE(level().Resumepage->shownSelf());
  EXPECT_FALSE(level().Showlevelfailobj->shownSelf());
  EXPECT_EQ(reports(), Strings{"page:InGame"});
}

TEST_F(LevelRun, TheCompletePageOpensThreeAndAHalfSecondsAfterTheFinish) {
  openLevel();
  letLevelIn();
  const double finished = engine.time().sinceStart();
  enter("Finishcam");
  // The runs add up to 2.96, 3.02 and 3.52 s after the finish: just before the win is reported,
  // just after it, and just after the page opens half a second later.
  run(2.96);
  EXPECT_EQ(reports(), Strings{"page:InGame"}) << "the level check comes 3 s after the finish";
  run(0.06);
  EXPECT_EQ(reports().back(), "action:Lvl_Win");
  EXPECT_FALSE(level().Levelcompleteobj->shownSelf());
  run(0.5);
  ASSERT_TRUE(level().Levelcompleteobj->shownSelf());
  EXPECT_NEAR(timeOf(ev::PageShown, "page", "LevelComplete") - finished, 3.5, 0.03);
  EXPECT_EQ(reports(), (Strings{"page:InGame", "action:Lvl_Win", "page:LCPage"}));
  EXPECT_EQ(eventsNamed(ev::ReportAction).back().integer("score"), 1000);
  EXPECT_FALSE(level().Playbg->isPlaying());
}

TEST_F(LevelRun, OnlyCompletingTheHighestOpenLevelOpensTheNextOne) {
  struct Row {
    int level, unlocked, after;
  } rows[] = {
      {3, 3, 4},     // the highest open level: the next one opens
      {2, 3, 3},     // a replay of a lower level changes nothing
      {15, 15, 16},  // the last level: one past the end
      {15, 16, 16},  // and again: it stays there
  };
  // The next level opens only where the two numbers are equal: 3 of 3 gives 4, while 2 of 3 stays
  // at 3. With 15 of 16 they differ again, so replaying the last level cannot count past 16.
  for (const Row& row : rows) {
    SCOPED_TRACE("level " + std::to_string(row.level) + " of " + std::to_string(row.unlocked));
    temp->setInt("Levelsunlocked", row.unlocked);
    openLevel({.level = row.level});
    letLevelIn();
    // Called directly, which skips the 3 s between the finish and the level check; only the half
    // second to the complete page is left to wait for.
    level().Showlevelcomplte();
    run(0.52);
    EXPECT_EQ(temp->getInt("Levelsunlocked", 0), row.after);
    TearDown();
  }
}

TEST_F(LevelRun, ARunEndsOnceTheFirstOfWinAndFailWinsAndLaterEndsPayNothing) {
  temp->setInt("Totalcash", 2000);
  openLevel();
  letLevelIn();
  level().CollectedStars = 1;
  level().Showlevelcomplte();
  level().ShowLevelfail();  // giving up after the win
  enter("Savepoint");
  enter("Crash");  // a crash after it
  // Lets the complete page open first, so the two calls that follow reach a run whose end has
  // already been shown and paid.
  run(0.6);
  level().Showlevelfailnow();
  level().Showlevelcomplte();
  // Outlasts a whole continue countdown of 7 s and the half second to the fail page, so an offer
  // or a page started by the late crash would have shown itself by now.
  run(8.0);
  EXPECT_EQ(reports(), (Strings{"page:InGame", "action:Lvl_Win", "page:LCPage"}));
  EXPECT_FALSE(level().Showlevelfailobj->shownSelf());
  EXPECT_FALSE(level().Resumepage->shownSelf());
  // 2000 to begin with, 1000 as the level's reward and 500 with the one star make 3500; a second
  // payment of the same would make it 5000.
  EXPECT_EQ(temp->getInt("Totalcash", 0), 2000 + 1000 + 500) << "paid once";
  EXPECT_TRUE(level().runEnded());
}

TEST_F(LevelRun, GivingUpDuringTheContinueOfferEndsItsCountdownWithTheRun) {
  openLevel();
  letLevelIn();
  enter("Savepoint");
  enter("Crash");
  run(1.0);
  level().Showlevelfailnow();
  EXPECT_FALSE(level().Resumepage->shownSelf()) << "nothing left to continue";
  EXPECT_FALSE(level().Showingresumepage);
  // The abandoned countdown had about 6 s to go. Had it kept running, it would have ended in here
  // and added a second Lvl_Fail to the list.
  run(8.0);
  EXPECT_EQ(reports(), (Strings{"page:InGame", "action:Lvl_Fail", "page:LFPage"}));
}

TEST_F(LevelRun, AFailedRunCannotBeWonAfterwardsNorContinuedByALateVideo) {
  openLevel();
  letLevelIn();
  enter("Savepoint");
  enter("Crash");
  level().Watchvideonow();  // the video plays while the countdown runs on
  // The countdown takes its 7 s from the crash whether or not a video is playing, so the run has
  // failed before the reward arrives.
  run(7.1);
  ASSERT_EQ(reports().back(), "action:Lvl_Fail");
  manager->VideoWatchedSuccessfully(true);  // its reward comes too late
  EXPECT_FALSE(level().Resumepage->shownSelf());
  EXPECT_TRUE(vehicle().get<engine::RigidBody>()->isKinematic()) << "not put back on the road";
  level().Showlevelcomplte();
  run(1.0);
  EXPECT_EQ(reports(), (Strings{"page:InGame", "action:Lvl_Fail", "page:LFPage"}));
}

TEST_F(LevelRun, ALevelNumberOutsideTheLevelsPlaysLevelOneAndSaysSo) {
  // 0 and 16 are the nearest numbers on each side of the range 1 to 15, and -3 is a negative one.
  for (int outside : {0, -3, 16}) {
    SCOPED_TRACE(outside);
    openLevel({.level = outside});
    EXPECT_EQ(game::Levelselection::Currentlevel, 1);
    EXPECT_TRUE(log.contains("not one of 1 to 15: level 1 is played")) << log.all();
    letLevelIn();
    EXPECT_TRUE(game::LevelContainer::mee->AllLevels[0]->shownSelf());
    EXPECT_EQ(eventsNamed(ev::ReportPage).back().integer("level"), 1);
    TearDown();
    events.clear();
  }
}

TEST_F(LevelRun, LeavingHidesTheLevelShowsTheLoadingScreenAndLoadsTheMenu) {
  openLevel({.level = 4});
  letLevelIn();
  level().Showpausepopup();
  level().ShowMenu();
  EXPECT_EQ(engine::time().timeScale(), 1.f);
  // AllLevels counts from 0, so level 4 is at index 3. These objects have to be checked before the
  // next frame, because that frame changes the scene and empties UIcontrols::Obj, which level()
  // relies on.
  EXPECT_FALSE(game::LevelContainer::mee->AllLevels[3]->shownSelf());
  EXPECT_TRUE(level().Loadingset->shownSelf());
  EXPECT_FALSE(level().Getoutofcar->shownSelf());
  EXPECT_FALSE(game::Menupage::Isfromlevelcomplete);
  engine.frame(kStep);
  EXPECT_EQ(engine.scenes().active().name, "Menu");
  EXPECT_FALSE(UIcontrols::Obj) << "the level scene is gone";
}

TEST_F(LevelRun, NextLeavesForTheMenuMarkedAsComingFromACompletedLevel) {
  openLevel();
  letLevelIn();
  // Differs from leaving through ShowMenu() in the flag it sets for the menu, which is read here
  // before the scene changes.
  level().Nextbuttonclicked();
  EXPECT_TRUE(game::Menupage::Isfromlevelcomplete);
  engine.frame(kStep);
  EXPECT_EQ(engine.scenes().active().name, "Menu");
}

TEST_F(LevelRun, TheRKeyPutsTheVehicleBackOnItsSavePointStoppedInTheNextStep) {
  openLevel();
  letLevelIn();
  engine::SceneObject& save = enter("Savepoint");
  save.transform().setPosition({2.f, 0.4f, 30.f});
  save.transform().setEulerAngles({0.f, 90.f, 0.f});
  // The volume was moved after the vehicle had entered it, so its new place and turn have to be
  // saved explicitly.
  trigger().SaveVehicleposition(save.transform());
  // At 12 m/s a single step covers 0.24 m, far more than the 0.05 m allowed below, so a reset that
  // kept the speed would be noticed.
  vehicle().get<engine::RigidBody>()->setVelocity({0.f, 0.f, 12.f});
  engine.input().setKey(engine::Key::R, true);
  run(kStep);
  engine.input().setKey(engine::Key::R, false);
  const glm::vec3 at = vehicle().transform().position();
  EXPECT_NEAR(at.x, 2.f, 0.05f);
  EXPECT_NEAR(at.z, 30.f, 0.05f);
  EXPECT_NEAR(vehicle().transform().eulerAngles().y, 90.f, 0.5f);
  EXPECT_LT(glm::length(vehicle().get<engine::RigidBody>()->velocity()), 1.f) << "stopped there";
  run(1.0);
  EXPECT_NEAR(vehicle().transform().position().z, 30.f, 0.2f) << "one press, one reset";
}

TEST_F(LevelRun, TheLivesPageShowsTheStoredLivesPlusOneAndItsContinueGoesBackToTheSavePoint) {
  openLevel();
  letLevelIn();
  level().ShowLivesPage();
  EXPECT_TRUE(level().LivesPage->shownSelf());
  EXPECT_EQ(level().Text_LivesCount->text(), "You have 4 Lives");
  EXPECT_FALSE(temp->hasKey("Lives")) << "never written";
  // Far from the spawn, so the return shows. No Savepoint was entered in this test, so the place
  // to go back to is still the spawn at z 0.
  vehicle().transform().setPosition({0.f, 0.4f, 50.f});
  level().ResumeGame();
  EXPECT_FALSE(level().LivesPage->shownSelf());
  EXPECT_NEAR(vehicle().transform().position().z, 0.f, 0.05f);
}

}  // namespace
