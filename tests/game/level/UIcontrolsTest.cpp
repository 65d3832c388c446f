/*
 * Checks the level's controller and the counters it keeps in the settings store: free repairs,
 * help status and lives. A temporary store stands in for the player's settings, and its relaunch
 * shows what was really saved. Each repair test opens a small scene with the controller and the
 * video label, then reads or sets the count and looks at the stored value, the controller's field
 * and the label together. The help and lives counters are static and need no scene.
 */
#include "game/level/UIcontrols.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/level/LevelComplete.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempSettingsStore.h"

namespace {

using engine::SceneObject;
using game::UIcontrols;

class Controller : public testing_support::EngineFixture {
 protected:
  testing_support::TempSettingsStore temp;
  SceneObject* repairLabel = nullptr;

  // The scene holds just the controller and its label, connected while the scene loads. Both
  // pointers belong to that scene.
  UIcontrols& openLevel() {
    UIcontrols* controls = nullptr;
    loadScene("FinalScene", 2, [&] {
      repairLabel = &SceneObject::create("watchVideoToRepairTxt");
      controls = &SceneObject::create("UIcontrols").add<UIcontrols>();
      controls->watchVideoToRepairTxt = repairLabel;
    });
    return *controls;
  }
};

TEST_F(Controller, ReadingTheRepairCountShowsTheVideoLabelExactlyWhenNoFreeRepairIsLeft) {
  UIcontrols& controls = openLevel();
  struct Row {
    std::optional<int> stored;
    int count;
    bool labelShown;
  } rows[] = {{std::nullopt, 1, false}, {3, 3, false}, {1, 1, false}, {0, 0, true}, {-2, -2, true}};
  for (const Row& row : rows) {
    if (row.stored) temp->setInt("RepairCount", *row.stored);
    else temp->deleteKey("RepairCount");
    // The label is first put in the opposite state, so the check passes only if the read itself
    // sets it.
    repairLabel->setShown(!row.labelShown);
    // A missing key reads as 1, while a stored value comes back as it is, even -2, which counts as
    // no repair left.
    EXPECT_EQ(controls.GetNSetRepairCount(), row.count);
    EXPECT_EQ(controls.RepairCount, row.count);
    EXPECT_EQ(repairLabel->shownSelf(), row.labelShown) << "count " << row.count;
    EXPECT_EQ(temp->hasKey("RepairCount"), row.stored.has_value()) << "a read creates nothing";
  }
}

TEST_F(Controller, OnAFreshInstallTheFirstRepairIsFreeAndThenTheVideoIsOffered) {
  // The flag is static and survives scene loads, so it is set here to prove that a new controller
  // clears it.
  game::LevelComplete::IsShownLvlCompelte = true;
  UIcontrols& controls = openLevel();
  EXPECT_EQ(UIcontrols::Obj.get(), &controls);
  EXPECT_FALSE(game::LevelComplete::IsShownLvlCompelte) << "cleared when the controller is created";
  EXPECT_EQ(controls.RepairCount, 1);
  EXPECT_FALSE(repairLabel->shownSelf());

  controls.GetNSetRepairCount(controls.RepairCount - 1);  // the free repair
  EXPECT_EQ(controls.RepairCount, 0);
  EXPECT_TRUE(repairLabel->shownSelf());
  temp.relaunch();
  // The fallback of -1 tells a saved 0 from a key that was never written.
  EXPECT_EQ(temp->getInt("RepairCount", -1), 0);

  controls.GetNSetRepairCount(2);
  EXPECT_FALSE(repairLabel->shownSelf());
  controls.watchVideoToRepairTxt = nullptr;  // a level without the label still counts
  controls.GetNSetRepairCount(0);
  EXPECT_EQ(controls.RepairCount, 0);
}

TEST_F(Controller, HelpAndLivesReadTheirDefaultsAndOnlyHelpIsEverWritten) {
  EXPECT_EQ(UIcontrols::_iHelpStatus(), 0);
  EXPECT_EQ(UIcontrols::_iLivesCount(), 3);
  UIcontrols::_iHelpStatus(1);
  EXPECT_EQ(UIcontrols::_iHelpStatus(), 1);
  temp.relaunch();
  EXPECT_EQ(UIcontrols::_iHelpStatus(), 1);
  EXPECT_EQ(UIcontrols::_iLivesCount() + 1, 4) << "the lives page shows the default plus one";
  // Reading the lives, twice by now, must not store the default.
  EXPECT_FALSE(temp->hasKey("Lives"));
  UIcontrols::_iLivesCount(5);
  EXPECT_EQ(UIcontrols::_iLivesCount(), 5);
}

}  // namespace
