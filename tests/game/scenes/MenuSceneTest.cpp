#include <gtest/gtest.h>

#include "engine/core/EventNames.h"
#include "game/menus/Menupage.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempSettingsStore.h"

namespace {

class MenuScene : public testing_support::EngineFixture {
 protected:
  testing_support::TempSettingsStore temp;
};

// The menu page is a page: it says when it comes on screen and when it goes, and its live
// static, set while the menu is in, reads empty once the level scene has replaced it.
TEST_F(MenuScene, TheMenuPageComesAndGoesWithItsSceneAndItsStaticReadsEmptyAfterwards) {
  game::defineScenes(engine.scenes(), engine.templates());
  ASSERT_TRUE(engine.scenes().load("Menu"));
  engine.scenes().update();
  ASSERT_TRUE(game::Menupage::Obj);
  ASSERT_EQ(eventsNamed(engine::ev::PageShown).size(), 2u) << "the main menu, and the name page of a first launch";
  EXPECT_EQ(eventsNamed(engine::ev::PageShown)[0].text("page"), "Menupage");

  ASSERT_TRUE(engine.scenes().load("FinalScene"));
  engine.scenes().update();
  EXPECT_FALSE(game::Menupage::Obj);
  ASSERT_EQ(eventsNamed(engine::ev::PageHidden).size(), 2u);
  EXPECT_EQ(eventsNamed(engine::ev::PageHidden)[0].text("page"), "Menupage");
  game::Menupage::Deductcash(10);  // a static reaching for the gone page skips it
  EXPECT_EQ(game::Menupage::Getcash(), -10);
}

}  // namespace
