// The two result pages: what they pay and show, and their entrance.
#include <gtest/gtest.h>

#include "engine/core/EventNames.h"
#include "engine/ui/TextLabel.h"
#include "game/level/LevelComplete.h"
#include "game/level/LevelFail.h"
#include "tests/game/level/LevelFixture.h"

namespace {

using level_testing::LevelFixture;

class ResultPages : public LevelFixture {
 protected:
  void SetUp() override {
    // The cash is stored before the level opens, so every sum the pages show starts from 2000.
    temp->setInt("Totalcash", 2000);
    openLevel();
    letLevelIn();
  }
  // Both accessors dereference what the level holds, so they are usable only while a level is
  // open.
  game::LevelComplete& complete() const { return *level().lvlcompleteInstance; }
  game::LevelFail& fail() const { return *level().lvlFailInstance; }
};

// The texts of a page in the order of its labels. The rows below fill it by position, so a
// reordered field would change what they mean.
struct Shown {
  std::string levelReward, starBonus, totalReward, coins, stars;
};

TEST_F(ResultPages, TheCompletePagePaysTheRewardAndTheStarsAndShowsTheSums) {
  // Three stars at 500 each make 1500, with the level's 1000 that is 2500, and on top of the 2000
  // in store 4500.
  level().CollectedStars = 3;
  level().Showlevelcomplte();
  run(0.52);
  const game::LevelComplete& page = complete();
  ASSERT_TRUE(page.isShown());
  const Shown shown{page.LevelRewardTxt->text(), page.StarBonusTxt->text(), page.TotalRewardTxt->text(),
                    page.TotalCoinsTxt->text(), page.StarsCollectedTxt->text()};
  EXPECT_EQ(shown.levelReward, "1000");
  EXPECT_EQ(shown.starBonus, "1500");
  EXPECT_EQ(shown.totalReward, "2500");
  EXPECT_EQ(shown.coins, "4500");
  EXPECT_EQ(shown.stars, "3 stars collected");
  // The label alone could be right while nothing was saved, so the stored cash is read as well.
  EXPECT_EQ(temp->getInt("Totalcash", 0), 4500);
  EXPECT_EQ(eventsNamed(engine::ev::Cash).size(), 2u) << "the reward, then the bonus";
  EXPECT_TRUE(game::LevelComplete::IsShownLvlCompelte);
}

TEST_F(ResultPages, TheFailPagePaysTheStarsAloneAndShowsNoReward) {
  struct Row {
    int stars;
    Shown shown;
  } rows[] = {
      {0, {"0", "0", "0", "2000", "0 stars collected"}},        // nothing: the cash unchanged
      {2, {"0", "1000", "1000", "3000", "2 stars collected"}},  // 500 a star
  };
  for (const Row& row : rows) {
    // Each row needs a fresh level. The first pass takes down the one SetUp opened, later passes
    // the one of the row before, and the last level is left to the TearDown that the test
    // framework calls.
    TearDown();
    // Written anew for each row, so one row's payment cannot leak into the next row's total.
    temp->setInt("Totalcash", 2000);
    openLevel();
    letLevelIn();
    level().CollectedStars = row.stars;
    level().ShowLevelfail();
    run(0.52);
    const game::LevelFail& page = fail();
    ASSERT_TRUE(page.isShown());
    EXPECT_EQ(page.LevelRewardTxt->text(), row.shown.levelReward);
    EXPECT_EQ(page.StarBonusTxt->text(), row.shown.starBonus);
    EXPECT_EQ(page.TotalRewardTxt->text(), row.shown.totalReward);
    EXPECT_EQ(page.TotalCoinsTxt->text(), row.shown.coins);
    EXPECT_EQ(page.StarsCollectedTxt->text(), row.shown.stars);
    EXPECT_EQ(temp->getInt("Totalcash", 0), std::stoi(row.shown.coins));
  }
}

// When each part of a page's entrance starts to move, and that it lands where it belongs.
void checkEntrance(engine::SceneObject& title, engine::SceneObject* const panels[3],
                   engine::SceneObject& home, engine::SceneObject& second, const std::function<void(float)>& run) {
  // This must run on the very step in which the page appears, before any part has moved. The waits
  // below add up, so changing one shifts all the checks after it.
  EXPECT_EQ(title.transform().localScale().x, 0.f) << "the title grows from nothing";
  for (int i = 0; i < 3; ++i) EXPECT_EQ(panels[i]->transform().localPosition().x, 1500.f) << "panel " << i;
  EXPECT_EQ(home.transform().localScale().x, 0.f);
  EXPECT_EQ(second.transform().localScale().x, 0.f);
  // Each wait ends just after one part's start and before the next one's, so a single check sees
  // the first moving and the second still exactly at its start.
  run(0.14f);  // 0.16 s in (a step has passed as it opened)
  EXPECT_LT(panels[0]->transform().localPosition().x, 1500.f) << "the left panel slides from 0.15 s";
  EXPECT_EQ(panels[1]->transform().localPosition().x, 1500.f) << "the middle one from 0.2 s";
  run(0.06f);  // 0.22 s
  EXPECT_LT(panels[1]->transform().localPosition().x, 1500.f);
  EXPECT_EQ(panels[2]->transform().localPosition().x, 1500.f) << "the right one from 0.25 s";
  run(0.2f);  // 0.42 s
  EXPECT_GT(home.transform().localScale().x, 0.f) << "home grows from 0.4 s";
  EXPECT_EQ(second.transform().localScale().x, 0.f) << "the page's own button from 0.5 s";
  run(0.1f);  // 0.52 s
  EXPECT_GT(second.transform().localScale().x, 0.f);
  run(0.5f);  // all done
  // The resting places of the left, middle and right panel. By now about a second has passed, so
  // each tween must have ended.
  const float xs[3] = {-285.f, 0.f, 285.f};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(panels[i]->transform().localPosition().x, xs[i], 1e-3f);
    EXPECT_NEAR(panels[i]->transform().localPosition().y, -20.f, 1e-3f);
  }
  for (engine::SceneObject* o : {&title, &home, &second}) EXPECT_EQ(o->transform().localScale(), glm::vec3(1.f));
}

TEST_F(ResultPages, TheCompletePageBringsItsPartsInOneAfterAnother) {
  // The loop advances one step at a time and stops on the step that shows the page, because the
  // entrance is timed from there. The 10 s limit keeps a page that never opens from hanging the
  // test.
  level().Showlevelcomplte();
  while (!complete().isShown() && engine.time().sinceStart() < 10.0) run(kStep);
  game::LevelComplete& p = complete();
  engine::SceneObject* panels[3] = {p.Panel1.get(), p.Panel2.get(), p.Panel3.get()};
  checkEntrance(*p.Title, panels, *p.HomeBtn, *p.NextBtn, [this](float s) { run(s); });
}

TEST_F(ResultPages, TheFailPageComesInTheSameWayWithRetryInPlaceOfNext) {
  level().ShowLevelfail();
  while (!fail().isShown() && engine.time().sinceStart() < 10.0) run(kStep);
  game::LevelFail& p = fail();
  engine::SceneObject* panels[3] = {p.Panel1.get(), p.Panel2.get(), p.Panel3.get()};
  // The retry button takes the place of the second button, so both pages are held to the same
  // timing.
  checkEntrance(*p.Title, panels, *p.HomeBtn, *p.RetryBtn, [this](float s) { run(s); });
}

}  // namespace
