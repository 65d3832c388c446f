// The level played through the real game from the command line: the demonstration course
// to its complete page, and a crash after the save point whose continue offer runs out.
#include <gtest/gtest.h>

#include "engine/core/EventNames.h"
#include "tests/flows/FlowRun.h"

namespace {

using flows::FlowRun;
namespace ev = engine::ev;

// Both tests start with these arguments, which go straight into level 1 on the demonstration
// course without passing the menu.
const std::vector<std::string> kDemoCourse{"--level", "1", "--vehicle", "Car1", "--course", "demo"};

// Follows one ride as a single chain of events, then counts over the whole log what must not have
// happened. The chain alone would let extra events between two steps pass.
TEST(LevelFlow, TheDemonstrationCourseRiddenToItsFinishReportsEachStepAndPaysTheRewardAndTheStars) {
  flows::DataDir data;
  // The data folder is new, so cash starts at 0 and the sums below can be exact.
  const FlowRun run = FlowRun::play("demo_course.script", {.dataDir = data.path, .extraArgs = kDemoCourse});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const flows::EventTrail& log = run.trail;

  const auto launch = log.expect(ev::SceneLoad, {{"name", "Launch"}});
  const auto scene = log.expect(ev::SceneLoad, {{"name", "FinalScene"}, {"build", 2}}, launch);
  // The empty filter matches whichever scene loads next after Launch. The step above would still
  // be found if a menu had loaded in between; this check would not pass.
  EXPECT_EQ(log.find(ev::SceneLoad, {}, launch).text("name"), "FinalScene") << "no menu on the way";
  const auto inGame = log.expect(ev::ReportPage, {{"page", "InGame"}, {"level", 1}, {"score", 500}}, scene);
  const auto help = log.expect(ev::PageShown, {{"page", "HelpPanel"}}, inGame);
  EXPECT_NEAR(help.t() - scene.t(), 1.2, 0.05);
  const auto helpClosed = log.expect(ev::StoreWrite, {{"key", "Help"}, {"value", 1}}, help);
  const auto saved = log.expect(ev::PageShown, {{"page", "SavePointMarker"}}, helpClosed);
  const auto won = log.expect(ev::ReportAction, {{"action", "Lvl_Win"}, {"level", 1}, {"score", 500}}, saved);
  const auto ad = log.expect(ev::AdShow, {{"kind", "interstitial"}}, won);
  const auto closed = log.expect(ev::AdClosed, {{"kind", "interstitial"}}, ad);
  const auto page = log.expect(ev::PageShown, {{"page", "LevelComplete"}}, closed);
  // These times are game time, so the interstitial shown and closed between the two steps adds
  // nothing to the difference: 0.47 to 0.53 seconds passes.
  EXPECT_NEAR(page.t() - won.t(), 0.5, 0.03) << "half a second of game time, which the ad held";
  // Level 1's reward as the level selection pays it, then three stars at 500.
  const auto reward = log.expect(ev::Cash, {{"before", 0}, {"after", 500}, {"by", "Addcash"}}, page);
  // The stars add 1500 to the 500 just paid. Since this step's "before" equals the last one's
  // "after", no other payment can have slipped in between.
  const auto stars = log.expect(ev::Cash, {{"before", 500}, {"after", 2000}, {"by", "Addcash"}}, reward);
  const auto opened = log.expect(ev::StoreWrite, {{"key", "Levelsunlocked"}, {"value", 2}}, stars);
  const auto lcPage = log.expect(ev::ReportPage, {{"page", "LCPage"}, {"level", 1}, {"score", 500}}, opened);
  log.expect(ev::SceneLoad, {{"name", "Menu"}}, lcPage);
  EXPECT_EQ(log.count(ev::ReportAction, {{"action", "Lvl_Fail"}}), 0);
  EXPECT_EQ(log.count(ev::PageShown, {{"page", "ResumeOffer"}}), 0) << "no crash on the way";
  // A second InGame report would mean that the level was resumed, as after a continue.
  EXPECT_EQ(log.count(ev::ReportPage, {{"page", "InGame"}}), 1);
  EXPECT_EQ(log.count(ev::Log, {{"level", "error"}}), 0) << "the course and its props build cleanly";
}

// The same course, left to fail: the offer is never taken, so the chain goes from the offer's end
// to the fail report and not back to InGame.
TEST(LevelFlow, ACrashAfterTheSavePointOffersAContinueForSevenSecondsThenTheLevelFails) {
  flows::DataDir data;
  const FlowRun run = FlowRun::play("crash_countdown.script", {.dataDir = data.path, .extraArgs = kDemoCourse});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const flows::EventTrail& log = run.trail;

  const auto inGame = log.expect(ev::ReportPage, {{"page", "InGame"}, {"level", 1}});
  const auto saved = log.expect(ev::PageShown, {{"page", "SavePointMarker"}}, inGame);
  const auto offer = log.expect(ev::PageShown, {{"page", "ResumeOffer"}}, saved);
  const auto gone = log.expect(ev::PageHidden, {{"page", "ResumeOffer"}}, offer);
  EXPECT_NEAR(gone.t() - offer.t(), 7.0, 0.05) << "seven seconds of game time";
  // The fail carries score 0, where a win on this level carries 500.
  const auto failed = log.expect(ev::ReportAction, {{"action", "Lvl_Fail"}, {"level", 1}, {"score", 0}}, gone);
  const auto ad = log.expect(ev::AdClosed, {{"kind", "interstitial"}}, failed);
  const auto page = log.expect(ev::PageShown, {{"page", "LevelFail"}}, ad);
  EXPECT_NEAR(page.t() - failed.t(), 0.5, 0.03);
  // A failed level still pays 500 here. The "before" of 0 also shows that nothing was paid at the
  // save point or the crash.
  const auto paid = log.expect(ev::Cash, {{"before", 0}, {"after", 500}, {"by", "Addcash"}}, page);
  const auto lfPage = log.expect(ev::ReportPage, {{"page", "LFPage"}, {"level", 1}, {"score", 0}}, paid);
  log.expect(ev::SceneLoad, {{"name", "Menu"}}, lfPage);
  EXPECT_EQ(log.count(ev::ReportAction, {{"action", "Lvl_Win"}}), 0);
  // The filter names the value 2, so this checks only that level 2 stays closed, not that the key
  // is never written.
  EXPECT_FALSE(log.find(ev::StoreWrite, {{"key", "Levelsunlocked"}, {"value", 2}})) << "a failed level opens nothing";
}

}  // namespace
