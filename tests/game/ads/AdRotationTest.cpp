/*
 * Checks how a rotation position moves through an ad list and how the lists become request orders.
 * The first two tests feed plain values to the free functions. The fixture tests launch a manager,
 * run its start and then read the positions, orders and log that it leaves behind.
 */
#include "game/ads/AdRotation.h"

#include <gtest/gtest.h>

#include "tests/game/ads/AdFixture.h"

namespace {

using game::nextRotationPosition;
using Ints = std::vector<int>;

TEST(AdRotation, APositionStepsByItsPriorityFlagRoundItsList) {
  // The position -1 is answered before the entry is looked up: that row has no priorities at all
  // and still gives 0. With flag 0, position 2 in a list of three becomes 3, which wraps to 0;
  // with length 0 there is nothing to wrap at, so 4 becomes 5.
  struct Row {
    const char* what;
    int position;
    std::size_t length;
    Ints priority;
    std::size_t entry;
    // An empty optional means no step could be decided, which is different from a step back to 0.
    std::optional<int> next;
  } rows[] = {
      {"not set up: 0 without reading the priorities", -1, 3, {}, 2, 0},
      {"priority 1 stays at the first entry", 2, 3, {1, 1, 1}, 1, 0},
      {"priority 0 moves on", 0, 3, {0, 0, 0}, 1, 1},
      {"round the end of the list", 2, 3, {0, 0, 0}, 2, 0},
      {"any flag but 1 moves on", 0, 2, {0, 7, 0}, 1, 1},
      {"an empty list only counts up", 4, 0, {0, 0, 0}, 0, 5},
      {"a missing priority entry: no step", 1, 3, {0, 0}, 2, std::nullopt},
  };
  for (const Row& row : rows)
    EXPECT_EQ(nextRotationPosition(row.position, row.length, row.priority, row.entry), row.next) << row.what;
}

TEST(AdRotation, OnlyAnEntryThatIsThereAndIs1SelectsTheNetwork) {
  EXPECT_TRUE(game::rotationSelectsNetwork({2, 1}, 1));
  EXPECT_FALSE(game::rotationSelectsNetwork({2, 1}, 0));
  EXPECT_FALSE(game::rotationSelectsNetwork({1}, 1)) << "past the end";
  EXPECT_FALSE(game::rotationSelectsNetwork({1}, -1));
  EXPECT_FALSE(game::rotationSelectsNetwork({}, 0));
}

class RotationSteps : public ads_testing::AdFixture {};

TEST_F(RotationSteps, TheSetUpPutsEveryPositionAtTheStartAndRebuildsTheAdaptersOrders) {
  launch([](game::Ad_Configs& c) {
    c.RotationAdsList = {1, 2, 1};
    c.RotationVideoAdsList = {2};
    c.RotationBannerAdsList = {1};
  });
  EXPECT_EQ(manager->AdIndexAtRAdsList, -1) << "not set up before the first run";
  start();
  EXPECT_EQ(manager->AdIndexAtRAdsList, 0);
  EXPECT_EQ(manager->AdIndexAtVideoRAdsList, 0);
  EXPECT_EQ(manager->AdIndexAtBannerAdsList, 0);
  using AdType = game::AdController::AdType;
  // An entry of 1 adds to the order and a 2 does not: {1, 2, 1} gives two entries, and the video
  // list {2} gives none.
  EXPECT_EQ(network->Interstital_Pref_Order, (std::vector<AdType>{AdType::Admob, AdType::Admob}));
  EXPECT_EQ(network->possibleInterstitialRequestTypeCount, 2);
  EXPECT_TRUE(network->Rewarded_Pref_Order.empty());
  EXPECT_EQ(network->possibleRewardedRequestTypeCount, 0);
  EXPECT_EQ(network->possibleBannerRequestTypeCount, 1);
  EXPECT_EQ(configs().LastAdShownTime, -30.f);
  EXPECT_TRUE(manager->IsForceHideBannerAd);
}

TEST_F(RotationSteps, AStepThatWouldReadAMissingPriorityKeepsItsPositionAndSaysSo) {
  launch();
  start();
  // Two flags leave out entry 2, which the banner step reads, but keep entry 1 for the
  // interstitial step below.
  configs().AdPriorityList = {0, 0};
  configs().RotationBannerAdsList = {1, 2};
  manager->AdIndexAtBannerAdsList = 1;
  manager->SetBannerAdIndex();
  EXPECT_EQ(manager->AdIndexAtBannerAdsList, 1);
  EXPECT_TRUE(log.contains("AdPriorityList has no entry 2: SetBannerAdIndex keeps position 1")) << log.all();
  manager->setNextInterstitialAdIndex();
  EXPECT_EQ(manager->AdIndexAtRAdsList, 0) << "entry 1 is there: round a one-entry list";
}

}  // namespace
