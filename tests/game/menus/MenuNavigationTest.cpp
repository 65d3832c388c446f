// The main menu: where the player lands, the page changes, the shared music.
#include <gtest/gtest.h>

#include "engine/audio/SoundSource.h"
#include "engine/ui/TextLabel.h"
#include "game/menus/Settingspage.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using game::Levelselection;
using game::Menupage;
using game::Upgradepage;
using Strings = std::vector<std::string>;

class MenuNavigation : public menus_testing::MenuFixture {};

TEST_F(MenuNavigation, FirstLaunchLandsOnTheMainMenuWithNoCashAndReportsTheMenu) {
  clearEvents();
  Menupage& menu = openMenu();
  EXPECT_EQ(menu.Cashtext->text(), "0") << "the core keys are written before the cash is shown";
  EXPECT_TRUE(isShown(&menu));
  EXPECT_FALSE(isShown(Upgradepage::Obj.get()));
  EXPECT_FALSE(isShown(Levelselection::Obj.get()));
  EXPECT_EQ(reports(), (Strings{"page Menu 0"}));
  ASSERT_TRUE(menu.Menuaudiosouce);
  EXPECT_TRUE(menu.Menuaudiosouce->isPlaying());
  EXPECT_TRUE(menu.Menuaudiosouce->loop());
}

// Each row loads the menu twice. The first load must use up the flags; the second, with no flag
// set in between, lands on the main menu only if the first one cleared them.
TEST_F(MenuNavigation, BackFromALevelLandsInTheShowroomWithTheFlagsClearedAndTheNextLoadOnTheMenu) {
  struct Row {
    const char* what;
    bool complete, fail;
  } rows[] = {
      {"a completed level", true, false},
      {"a failed level", false, true},
      {"both flags (the showroom opens twice, to the same effect)", true, true},
  };
  openMenu();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The flags are statics, so they outlive the old scene. They have to be set before reloadMenu,
    // because the new page acts on them while it loads.
    Menupage::Isfromlevelcomplete = row.complete;
    Menupage::Isfromelevelfail = row.fail;
    clearEvents();
    Menupage& menu = reloadMenu();
    EXPECT_FALSE(isShown(&menu)) << "the main menu hides at once";
    EXPECT_FALSE(Menupage::Isfromlevelcomplete);
    EXPECT_FALSE(Menupage::Isfromelevelfail);
    pass(0.6);
    EXPECT_TRUE(isShown(Upgradepage::Obj.get()));
    // This list records showings, not what is on screen now: the main menu is in it because it
    // came up before it hid itself.
    EXPECT_EQ(shown(), (Strings{"Menupage", "EnterPlayerName", "Upgradepage"}));
    // Loaded again without a level in between: the main menu.
    Menupage& again = reloadMenu();
    EXPECT_TRUE(isShown(&again));
    EXPECT_FALSE(isShown(Upgradepage::Obj.get()));
  }
}

// The checks bracket the half second: at 0.45 s the old page still stands, at 0.55 s the new one
// has replaced it, and at 1.55 s the fade is gone too. The action is reported at the press, the
// page only once it opens.
TEST_F(MenuNavigation, APageChangeHidesTheOldPageAndShowsTheNewOneHalfASecondLaterUnderTheFade) {
  Menupage& menu = openMenu();
  clearEvents();
  menu.ShowUpgradepage();
  EXPECT_EQ(reports(), (Strings{"action Menu_Play 1"}));
  ASSERT_TRUE(menu.Fadeobj);
  EXPECT_TRUE(menu.Fadeobj->shownInHierarchy()) << "the fade shows at once";
  pass(0.45);
  EXPECT_TRUE(isShown(&menu));
  EXPECT_FALSE(isShown(Upgradepage::Obj.get()));
  pass(0.1);
  EXPECT_FALSE(isShown(&menu));
  EXPECT_TRUE(isShown(Upgradepage::Obj.get()));
  EXPECT_EQ(reports(), (Strings{"action Menu_Play 1", "page Upgrade 0"}));
  pass(1.0);
  EXPECT_FALSE(menu.Fadeobj->shownInHierarchy()) << "the fade goes once it has cleared";

  // The showroom's way back leads to the main menu, its play button to the level selection.
  Upgradepage::Obj->ShowLevelselection();
  pass(0.55);
  EXPECT_TRUE(isShown(&menu));
  EXPECT_FALSE(isShown(Upgradepage::Obj.get()));
}

// The presses come at 0 s and 0.2 s, so their page changes fall due at about 0.5 s and 0.7 s. The
// run goes on to 1.0 s, which covers both; the second press neither cancels the first nor is
// swallowed by it.
TEST_F(MenuNavigation, PlayPressedTwiceReportsTwiceAndOpensTheShowroomTwiceToTheSameEffect) {
  Menupage& menu = openMenu();
  clearEvents();
  menu.ShowUpgradepage();
  pass(0.2);
  menu.ShowUpgradepage();
  pass(0.8);
  EXPECT_EQ(reports(), (Strings{"action Menu_Play 1", "action Menu_Play 1", "page Upgrade 0", "page Upgrade 0"}));
  EXPECT_TRUE(isShown(Upgradepage::Obj.get()));
  EXPECT_FALSE(isShown(&menu));
}

// Volume and playing position are checked together, since a source that was stopped and started
// again could show the right volume as well. The position is what tells the two apart.
TEST_F(MenuNavigation, TheMusicGoesDownToSixTenthsInTheShowroomAndBackUpWithoutStartingAgain) {
  Menupage& menu = openMenu();
  engine::SoundSource& music = *menu.Menuaudiosouce;
  EXPECT_FLOAT_EQ(music.volume(), 1.f) << "the source's own volume at the start";
  pass(0.5);
  menu.ShowUpgradepage();
  pass(0.6);
  EXPECT_FLOAT_EQ(music.volume(), 0.6f);
  // By now 0.5 + 0.6 = 1.1 s have been played. A restart at the press would leave at most about
  // 0.6 s here, so the bound of 1.0 catches it.
  const double into = music.time();
  EXPECT_GT(into, 1.0) << "still the same playing, not started again";
  Upgradepage::Obj->Playbuttonclicked();
  pass(0.6);
  EXPECT_FLOAT_EQ(music.volume(), 0.6f) << "the level selection plays it at 0.6 too";
  Levelselection::Obj->ShowMenupage();  // its way back leads to the showroom
  pass(0.6);
  Upgradepage::Obj->ShowLevelselection();
  pass(0.6);
  EXPECT_FLOAT_EQ(music.volume(), 1.f);
  // Three waits of 0.6 s have passed since `into` was read, 1.8 s in all. The bound of 1.5 leaves
  // some slack for frame steps, yet a restart at one of the changes would still fall short of it.
  EXPECT_GT(music.time(), into + 1.5) << "it played on";
}

TEST_F(MenuNavigation, TheSettingsPageOpensHalfASecondLaterAndItsWayBackShowsTheMenuAtOnce) {
  Menupage& menu = openMenu();
  menu.ShowSettingspage();
  pass(0.55);
  ASSERT_TRUE(isShown(game::Settingspage::Obj.get()));
  EXPECT_FALSE(isShown(&menu));
  game::Settingspage::Obj->ShowMenupage();
  EXPECT_TRUE(isShown(&menu)) << "at once";
  // Unlike the other page changes, this one overlaps: the menu is already up while the settings
  // page stays for another half second, so for that time both count as shown.
  EXPECT_TRUE(isShown(game::Settingspage::Obj.get()));
  pass(0.55);
  EXPECT_FALSE(isShown(game::Settingspage::Obj.get()));
}

}  // namespace
