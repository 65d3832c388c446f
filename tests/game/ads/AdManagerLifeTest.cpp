/*
 * Checks what the ad manager does over a whole run: what it reads when created, what it counts and
 * stores, and what it puts back at shutdown. Control goes from launch(), which creates the
 * manager, through start() and page reports to destroyAll(). Stored settings carry over from one
 * launch to the next, while the settings asset returns to its start values at shutdown.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/store/SettingsStore.h"
#include "tests/game/ads/AdFixture.h"
#include "engine/core/EventNames.h"

namespace {

using game::AdManager;
using game::GameCategory;
using game::PageType;
using game::e_publisher;

class Life : public ads_testing::AdFixture {
 protected:
  // Ends this launch and starts the next one on the same stored settings.
  void relaunch() {
    engine.runtime().destroyAll();
    temp.relaunch();
    launch();
    start();
  }
};

TEST_F(Life, LaunchesAndPageVisitsAreCountedFromAnEmptyStore) {
  launch();
  start();
  // The field holds the number of launches before this one, while the store already counts this
  // one: 0 and 1 now, 1 and 2 after the relaunch.
  EXPECT_EQ(manager->SessionCount, 0);
  EXPECT_EQ(temp->getInt("SessionCount"), 1);
  EXPECT_EQ(manager->object().name(), "AdManager");
  EXPECT_TRUE(engine.device().neverSleep());

  manager->RunActions(PageType::LvlSelection, 1, 0);
  EXPECT_EQ(manager->PageNavigateCount, 2) << "a missing count reads as 1";
  EXPECT_EQ(temp->getInt("LevelsPageNavigationCount"), 2);
  manager->RunActions(PageType::LvlSelection, 1, 0);
  // The stored counts are kept per page, but PageNavigateCount is shared and shows the page
  // reported last. The second LvlSelection report made it 3; Upgrade has no count yet, so it
  // becomes 1 + 1 = 2.
  manager->RunActions(PageType::Upgrade, 1, 0);
  EXPECT_EQ(manager->PageNavigateCount, 2);
  EXPECT_EQ(temp->getInt("LevelsPageNavigationCount"), 3) << "after the n-th report the key holds n + 1";
  EXPECT_EQ(temp->getInt("UpgradePageNavigationCount"), 2);

  relaunch();
  EXPECT_EQ(manager->SessionCount, 1);
  EXPECT_EQ(temp->getInt("SessionCount"), 2);
  manager->RunActions(PageType::LvlSelection, 1, 0);
  EXPECT_EQ(manager->PageNavigateCount, 4);
}

TEST_F(Life, CountsThatReachTheTopOfTheStoredRangeStayThere) {
  // Adding 1 to the highest int would be signed overflow, which C++ leaves undefined, so both
  // counts have to stop at this value.
  temp->setInt("SessionCount", std::numeric_limits<int>::max());
  temp->setInt("LevelsPageNavigationCount", std::numeric_limits<int>::max());
  launch();
  start();
  EXPECT_EQ(temp->getInt("SessionCount"), std::numeric_limits<int>::max());
  manager->RunActions(PageType::LvlSelection, 1, 0);
  EXPECT_EQ(manager->PageNavigateCount, std::numeric_limits<int>::max());
  EXPECT_EQ(temp->getInt("LevelsPageNavigationCount"), std::numeric_limits<int>::max());
}

TEST_F(Life, TheMenuAdFeedIsChosenByPublisherAndCategory) {
  struct Row {
    e_publisher publisher;
    GameCategory category;
    const char* url;
  } rows[] = {
      {e_publisher::Kestrelmoor, GameCategory::Driving, "https://k.example.org/PromotionXmls/Driving.xml"},
      {e_publisher::Quillory, GameCategory::Match3, "https://q.example.org/PromotionXmls/Match3.xml"},
      {e_publisher::Plovane, GameCategory::Other, "https://p.example.org/PromotionXmls/Other.xml"},
      {e_publisher(4), GameCategory::Racing, ""},  // outside the enumeration: unchanged
      {e_publisher::Tarnwick, GameCategory(8), ""},
      {e_publisher::Tarnwick, GameCategory::Casual, ""},  // no host set for this publisher
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.url);
    // The feed address is built while the manager is created, so these fields must be set in this
    // hook and not after launch(). The publisher picks the entry by its position: Quillory takes
    // the fourth host, and "/PromotionXmls/", the category's name and ".xml" follow it. Tarnwick's
    // entry is the empty third one, so its address stays empty.
    beforeCreated = [&](AdManager& m) {
      m.m_publisher = row.publisher;
      m.Game_Category = row.category;
      m.Publishers = {{{"https://k.example.org", ""}, {"https://p.example.org", ""}, {"", ""}, {"https://q.example.org", ""}}};
    };
    launch();
    EXPECT_EQ(configs().MenuAdUrl, row.url);
    engine.runtime().destroyAll();
  }
  EXPECT_TRUE(log.contains("no file host is set for the publisher Tarnwick")) << log.all();
}

TEST_F(Life, WhenCreatedTheManagerTakesTheVersionTheDelayAndTheLogSwitchFromTheAsset) {
  launch([](game::Ad_Configs& c) {
    c.CurrentVersion = "1.0.3";
    c.AdDelay = 45;
    c.IsDebugOn = 1;
  });
  EXPECT_EQ(AdManager::instance.get(), manager);
  EXPECT_EQ(configs().CurrentVersion, "0") << "no part of the game writes \"Version\"";
  // Minus the delay makes the first ad of a run due at once: at time 0, 0 - (-45) is already the
  // full 45 seconds.
  EXPECT_EQ(configs().LastAdShownTime, -45.f);
  EXPECT_TRUE(engine::Log::enabled());
  engine.runtime().destroyAll();
  EXPECT_FALSE(AdManager::instance);

  temp->setString("Version", "7");
  launch([](game::Ad_Configs& c) { c.CurrentVersion = "1.0.3"; });
  // A stored "Version" leaves the asset's own value in place; the stored 7 is not copied over it.
  // Without the key, as above, the asset's value is replaced by "0".
  EXPECT_EQ(configs().CurrentVersion, "1.0.3");
  EXPECT_FALSE(engine::Log::enabled()) << "the reset switched the debug log off";
}

TEST_F(Life, AtShutdownTheAssetGoesBackToItsStartValues) {
  launch();
  start();
  // The shared pointer keeps the asset alive after its manager is destroyed, so it can still be
  // read below.
  const std::shared_ptr<game::Ad_Configs> asset = manager->M_Ad_Configs;
  asset->AdDelay = 12;
  asset->RatingPopInLevels = {9};
  engine.runtime().destroyAll();
  EXPECT_EQ(asset->AdDelay, 30);
  EXPECT_EQ(asset->RatingPopInLevels, (std::vector<int>{2, 5}));
}

TEST_F(Life, DelayedCoinsReachTheRewardHookAfterTheirWaitInGameTime) {
  launch([](game::Ad_Configs& c) { c.IsDebugOn = 1; });
  start();
  manager->AddCoinsWithDelay(2.f, 150, game::RewardDescType::WatchVideo);
  const std::string line = "AddCoins coins=150 desc=WatchVideo type=Coins";
  advance(1.9);
  EXPECT_FALSE(log.contains(line));
  // 1.9 of the 2 seconds have passed. At time scale 0 the next 5 seconds add nothing, and the last
  // 0.2 bring the wait to 2.1, so the coins arrive once.
  engine.time().setTimeScale(0.f);
  advance(5);
  EXPECT_FALSE(log.contains(line)) << "a paused game holds the wait";
  engine.time().setTimeScale(1.f);
  advance(0.2);
  EXPECT_EQ(log.count(line), 1);
}

TEST_F(Life, AToastGoesToTheEventLogAndToTheToastPage) {
  launch();
  manager->ShowToast("Coins added");
  EXPECT_EQ(reported(engine::ev::Toast, "text"), std::vector<std::string>{"Coins added"});
  EXPECT_EQ(toast->shown, std::vector<std::string>{"Coins added"});
  toast->object().destroy();
  runFrames(1);
  manager->ShowToast("again");
  EXPECT_EQ(reported(engine::ev::Toast, "text").size(), 2u) << "logged even with no toast page";
}

}  // namespace
