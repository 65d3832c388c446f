// The gift box after a level: a video opens it, the coins-added popup offers one of the
// listed amounts, a second video doubles it.
#include <gtest/gtest.h>

#include <set>

#include "game/rewards/CoinsAddedPopUp.h"
#include "game/rewards/GiftBoxPopUp.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace {

using game::CoinsAddedPopUp;
using game::GiftBoxPopUp;

// Fills the configuration with a known list of amounts after the menu has opened, so each test can
// replace or clear it before a box is offered.
class GiftBox : public rewards_testing::RewardsFixture {
 protected:
  void SetUp() override {
    openMenuQuietly();
    // 50 to 1000 in steps of 50. All twenty differ, so the number of distinct offers can be
    // compared with the size of the list.
    for (int i = 1; i <= 20; ++i) twenty.push_back(i * 50);
    configs().GiftBoxCoinsList = twenty;
  }
  GiftBoxPopUp& box() { return *GiftBoxPopUp::instance; }
  CoinsAddedPopUp& coins() { return *CoinsAddedPopUp::instance; }
  std::vector<int> twenty;
};

TEST_F(GiftBox, TheAdManagerOpensItAfterALevelListedForIt) {
  configs().GiftPopInLevels = {3};
  // The level passed here, 3, is the one listed above, which is what makes the box open.
  manager->RunActions(game::PageType::LCPage, 3, 0);
  EXPECT_TRUE(isShown(&box()));
  EXPECT_FALSE(isShown(&coins())) << "the coins come only with a video";
}

TEST_F(GiftBox, AWatchedVideoOffersOneOfTheListedAmountsWhichAClaimPaysPlainOrDoubled) {
  manager->RewardToWatchAnotherVideo = 25;
  std::set<int> offered;
  // Enough rounds to see all twenty amounts. If each is equally likely, the chance of missing any
  // is about 20 * 0.95^400, or one in forty million.
  for (int round = 0; round < 400; ++round) {
    box().Open();
    watchVideoAfter([&] { box().ContinueBtnClick(); });
    ASSERT_FALSE(isShown(&box())) << "the box closes";
    ASSERT_TRUE(isShown(&coins()));
    EXPECT_EQ(coins().Desc->text(), "Claim your gift.");
    const int amount = coins().gotCoins;
    ASSERT_NE(std::find(twenty.begin(), twenty.end(), amount), twenty.end()) << amount;
    EXPECT_EQ(coins().RewardDesc->text(), std::to_string(amount));
    offered.insert(amount);
    const int before = cash();
    // Even rounds claim plainly and odd ones by video. For an offer of 100 that pays 125 or 225,
    // as the extra 25 is never doubled.
    if (round % 2 == 0) {
      coins().ClaimBtnClick();
      EXPECT_EQ(cash() - before, amount + 25);
    } else {
      watchVideoAfter([&] { coins().Claim2XBtnClick(); });
      EXPECT_EQ(cash() - before, 2 * amount + 25);
      // The doubled claim closes its popup half a second later, and the check below needs it gone.
      // The plain claim closes at once.
      pass(0.6);
    }
    ASSERT_FALSE(isShown(&coins()));
  }
  EXPECT_EQ(offered.size(), twenty.size()) << "every amount comes up";
}

TEST_F(GiftBox, DecliningOrNoVideoCreditsNothingAndOneBoxOpensOnce) {
  box().Open();
  network->rewardedLoaded = false;
  box().ContinueBtnClick();
  EXPECT_TRUE(isShown(&box())) << "no video ready: the box stays";
  box().NoThanksBtnClick();
  EXPECT_FALSE(isShown(&box()));
  EXPECT_FALSE(isShown(&coins()));
  EXPECT_EQ(cash(), 0);

  // One box, one gift: once its video has paid, pressing again asks for no other video.
  box().Open();
  watchVideoAfter([&] { box().ContinueBtnClick(); });
  ASSERT_TRUE(isShown(&coins()));
  // Closed without a claim, so the gift is given up and the cash must still be 0 at the end.
  coins().Close();
  network->rewardedLoaded = true;
  box().ContinueBtnClick();
  // The flag would be cleared by showing a video, so it tells that the second press asked for
  // none.
  EXPECT_TRUE(network->rewardedLoaded) << "no second video";
  EXPECT_FALSE(isShown(&coins()));
  EXPECT_EQ(cash(), 0) << "nothing is paid without a claim";
}

TEST_F(GiftBox, WithNoAmountsListedNoBoxIsOffered) {
  configs().GiftBoxCoinsList.clear();
  configs().GiftPopInLevels = {3};
  // Switched on before the level ends, so that the message about the empty list reaches the
  // captured log.
  engine::Log::setEnabled(true);
  // Same call and same listed level as in the first test, so only the empty list of amounts can
  // keep the box closed.
  manager->RunActions(game::PageType::LCPage, 3, 0);
  EXPECT_FALSE(isShown(&box()));
  EXPECT_TRUE(log.contains("lists no gift amounts")) << log.all();
}

}  // namespace
