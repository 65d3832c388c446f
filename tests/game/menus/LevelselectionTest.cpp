// The level selection: where it opens, what is locked, the track picture, choosing a level.
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/common/ButtonLook.h"
#include "game/menus/LevelRewards.h"
#include "game/vehicles/Instantiateplayervehilce.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using game::Levelselection;
using game::Upgradepage;
using Strings = std::vector<std::string>;

class LevelSelection : public menus_testing::MenuFixture {
 protected:
  Levelselection& page() { return *Levelselection::Obj; }
  Levelselection& open(int unlocked) {
    // The count is stored before the menu is built, because the page takes its locks from it.
    temp->setInt("Levelsunlocked", unlocked);
    // A fresh scene: the page only ever takes locks away, as the count only rises.
    if (game::Menupage::Obj) reloadMenu();
    else openMenu();
    clearEvents();
    page().ShowLevelselectionpagenow();
    return page();
  }
  // Levels count from 1 and tiles from 0. The lock is the tile's second child, so reordering the
  // children of a tile breaks this lookup.
  bool lockShown(int level) { return page().All_levelObj[std::size_t(level - 1)]->children()[1]->shownSelf(); }
  // The picture is not the button itself: the button sits on it or above it in the hierarchy.
  bool trackPlayable() { return page().Trackimage->object().getInParent<engine::Button>()->interactable(); }
};

TEST_F(LevelSelection, ItOpensOnTheHighestOpenLevelScrolledToItWithTheOpenLevelsUnlocked) {
  // The rewards are read from the game's own table, so changing an amount there needs no change
  // here.
  const std::vector<int> rewards = game::LevelRewards::load();
  struct Row {
    const char* what;
    int stored;
    int level;     // where it opens
    float scroll;  // the list's scroll value
  } rows[] = {
      {"first launch: level 1, the list at its start", 1, 1, 0.f},
      {"eight open: the list a little short of half way", 8, 8, 7.f / 15.f},
      {"all fifteen open: the end of the list, not 14/15", 15, 15, 1.f},
      {"after the last level (16): still level 15 and the end", 16, 15, 1.f},
      {"a count of 0 reads as 1", 0, 1, 0.f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Levelselection& levels = open(row.stored);
    EXPECT_EQ(Levelselection::Currentlevel, row.level);
    // The scroll value is (level - 1) / 15, so level 8 gives 7/15. Level 15 would give 14/15 but
    // has to reach 1, the very end.
    EXPECT_FLOAT_EQ(levels.LvlSelectionScroller->value(), row.scroll);
    EXPECT_EQ(Levelselection::Levelreward, rewards[std::size_t(row.level - 1)]);
    // Limited to 1 to 15 in the same way as the page: a stored 16 leaves no lock shown, and 0
    // still leaves level 1 open.
    const int open = std::max(1, std::min(row.stored, 15));
    for (int level = 1; level <= 15; ++level) EXPECT_EQ(lockShown(level), level > open) << "level " << level;
    EXPECT_EQ(levels.LevelRewardsTxt[2]->text(), std::to_string(rewards[2]));
    EXPECT_EQ(levels.Levelnumber->text(), "LEVEL " + std::to_string(row.level)) << "the picture plays what it says";
    EXPECT_EQ(levels.Trackimage->picture, levels.Alllevelimgs[std::size_t(row.level - 1)]);
    EXPECT_TRUE(trackPlayable());
    // At either end of the list the button that leads nowhere is dimmed to half.
    EXPECT_FLOAT_EQ(levels.Prevbtn->opacity(), row.level == 1 ? 0.5f : 1.f);
    EXPECT_FLOAT_EQ(levels.Nextbtn->opacity(), row.level == 15 ? 0.5f : 1.f);
    EXPECT_EQ(reports(), (Strings{"page LvlSelection " + std::to_string(row.level)}));
    // The count carries over from row to row because the store outlives the reloads. It is 2 after
    // the first row and grows by one with each, reaching 6 after the fifth.
    EXPECT_EQ(temp->getInt("LevelsPageNavigationCount", 0), 0 + 2 + int(&row - rows)) << "counted by the ad manager";
  }
}

TEST_F(LevelSelection, BrowsingPastTheOpenLevelsLocksThePictureAndStopsAtBothEnds) {
  open(2);
  clearEvents();
  // Only levels 1 and 2 are open, so one step forward reaches the first locked level and one step
  // back leaves it.
  page().Nextclicked();
  EXPECT_EQ(Levelselection::Currentlevel, 3);
  EXPECT_EQ(page().Levelnumber->text(), "LEVEL 3");
  EXPECT_TRUE(page().Lockimage->shownSelf());
  EXPECT_FALSE(trackPlayable());
  page().Prevclicked();
  EXPECT_FALSE(page().Lockimage->shownSelf());
  EXPECT_TRUE(trackPlayable());

  page().Prevclicked();
  page().Prevclicked();  // on level 1: nothing
  EXPECT_EQ(Levelselection::Currentlevel, 1);
  // Twenty presses are more than the 14 steps from level 1 to 15, so the surplus ones must do
  // nothing.
  for (int i = 0; i < 20; ++i) page().Nextclicked();
  EXPECT_EQ(Levelselection::Currentlevel, 15);
  EXPECT_EQ(page().Levelnumber->text(), "LEVEL 15");
  EXPECT_FLOAT_EQ(page().Nextbtn->opacity(), 0.5f);
  EXPECT_TRUE(reports().empty()) << "browsing reports nothing";
}

TEST_F(LevelSelection, TheTileOfALockedLevelDoesNothingAndReportsNothing) {
  open(2);
  clearEvents();
  page().PlayGameLvl(3);
  // Level 0 lies below the first tile and has to be refused as quietly as a locked one.
  page().PlayGameLvl(0);
  // A scene load takes effect on a later frame, so frames must pass before the active scene proves
  // anything.
  runFrames(2);
  EXPECT_TRUE(reports().empty());
  EXPECT_EQ(Levelselection::Currentlevel, 2);
  EXPECT_EQ(engine.scenes().active().name, "Menu");
}

TEST_F(LevelSelection, AnOpenTileSetsTheLevelAndItsRewardAndLoadsTheLevelWithTheShownVehicle) {
  open(3);
  clearEvents();
  Upgradepage::Obj->currentvehicle = 0;
  page().PlayGameLvl(2);
  EXPECT_EQ(reports(), (Strings{"action LvlSelection_Play 1"}));
  EXPECT_EQ(Levelselection::Currentlevel, 2);
  // Level 2 has its reward at index 1.
  EXPECT_EQ(Levelselection::Levelreward, game::LevelRewards::load()[1]);
  EXPECT_EQ(game::Instantiateplayervehilce::Selectedvehiclename, Upgradepage::Obj->Vehiclenames[0]);
  EXPECT_TRUE(Upgradepage::Obj->Loadingset->shownInHierarchy()) << "the loading overlay while the level loads";
  // The overlay is checked before these frames, because the menu and its pages are gone once the
  // level has loaded. After that only static values may be read.
  runFrames(3);
  EXPECT_EQ(engine.scenes().active().name, "FinalScene");
  EXPECT_EQ(Levelselection::Currentlevel, 2) << "the statics outlive the menu scene";
}

TEST_F(LevelSelection, ItsWayBackLeadsToTheShowroomEvenWhenTheMainMenuOpenedIt) {
  // The showroom is skipped on the way in, so a way back that simply returned to the page before
  // would end at the main menu.
  openMenu().ShowLevelSelection();
  pass(0.55);
  ASSERT_TRUE(isShown(&page()));
  EXPECT_FALSE(isShown(game::Menupage::Obj.get()));
  page().ShowMenupage();
  pass(0.55);
  EXPECT_FALSE(isShown(&page()));
  EXPECT_TRUE(isShown(Upgradepage::Obj.get()));
  EXPECT_FALSE(isShown(game::Menupage::Obj.get()));
}

}  // namespace
