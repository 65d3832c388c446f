// The coin popups: the daily gift, the offline earnings and the coins-added popup -- what
// they offer, what a claim pays, that an opening pays once, and when their parts arrive.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/input/Pressable.h"
#include "engine/ui/RectLayout.h"
#include "game/menus/WatchToUnlockPopUp.h"
#include "game/rewards/CoinsAddedPopUp.h"
#include "game/rewards/DailyGiftPage.h"
#include "game/rewards/GiftBoxPopUp.h"
#include "game/rewards/OfflineEarningsPage.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace {

using game::CoinsAddedPopUp;
using game::DailyGiftPage;
using game::OfflineEarningsPage;
using game::RewardDescType;

// Every test starts with the menu open, because the popups are reached through their static
// instances.
class CoinPopups : public rewards_testing::RewardsFixture {
 protected:
  void SetUp() override { openMenuQuietly(); }
  // The instance is looked up again at each call rather than stored, so the accessors are valid
  // only once SetUp has opened the menu.
  DailyGiftPage& gift() { return *DailyGiftPage::Instance; }
  OfflineEarningsPage& earnings() { return *OfflineEarningsPage::Instance; }
  CoinsAddedPopUp& coins() { return *CoinsAddedPopUp::instance; }
};

TEST_F(CoinPopups, TheDailyGiftPaysItsBonusOrTwiceItByVideoPlusTheExtraAmount) {
  struct Row {
    const char* what;
    int extra;  // RewardToWatchAnotherVideo
    bool byVideo;
    int paid;
  } rows[] = {
      {"claimed as it is", 0, false, 1000},
      {"doubled by a video", 0, true, 2000},
      {"with the extra amount", 250, false, 1250},
      {"doubled, the extra added once", 250, true, 2250},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The extra amount is added after the doubling: 2 * 1000 + 250 gives 2250, where doubling the
    // sum would give 2500.
    manager->RewardToWatchAnotherVideo = row.extra;
    // Cash builds up from row to row, so each payment is measured as a difference.
    const int before = cash();
    clearEvents();
    gift().Open();
    // The offer shows the plain bonus in every row, even when an extra amount will be added to the
    // payment.
    EXPECT_EQ(gift().RewardValueTxt->text(), "1000");
    if (row.byVideo) watchVideoAfter([&] { gift().ClaimVideoBtnClick(); });
    else gift().ClaimBtnClick();
    EXPECT_EQ(cash() - before, row.paid);
    EXPECT_EQ(toasts(), std::vector<std::string>{std::to_string(row.paid) + " coins added successfully"});
    EXPECT_EQ(gift().CoinsCount, 1000) << "the gift itself is not doubled";
    EXPECT_TRUE(gift().CoinEffect->shownSelf()) << "the coin burst";
    // 1.45 s and then another 0.1 s fall on either side of the 1.5 s closing time.
    pass(1.45);
    EXPECT_TRUE(isShown(&gift())) << "closes 1.5 s after the claim";
    pass(0.1);
    EXPECT_FALSE(isShown(&gift()));
  }
}

TEST_F(CoinPopups, OfflineEarningsPayForWholeHoursUpToFiveAndTheDoublingComesAfterTheCap) {
  // An hour earns 200 and only whole hours count, so 3.5 hours give 3 * 200 = 600. Five hours are
  // the most that count, so 48 hours offer 1000, and a video doubles that to 2000.
  struct Row {
    const char* what;
    double hours;
    int offered;  // doubled by video: twice this
  } rows[] = {
      {"under an hour earns nothing", 0.99, 0},
      {"whole hours only", 3.5, 600},
      {"exactly five hours", 5.0, 1000},
      {"two days are capped at five hours", 48.0, 1000},
      {"a clock set back earns nothing, not less", -3.0, 0},
      {"no number of hours overflows", 1e12, 1000},
      {"no number at all earns nothing", std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Each span is claimed both ways, so an offer of 0 is also shown to stay 0 when doubled.
    for (bool byVideo : {false, true}) {
      const int before = cash();
      earnings().Open(row.hours);
      EXPECT_EQ(earnings().offlineEarningcount, row.offered);
      EXPECT_EQ(earnings().CoinsTxt->text(), std::to_string(row.offered));
      if (byVideo) watchVideoAfter([&] { earnings().Claim_DoubleClick(); });
      else earnings().ClaimBtnClick();
      EXPECT_EQ(cash() - before, byVideo ? 2 * row.offered : row.offered) << (byVideo ? "doubled" : "plain");
      // Closes the page before the next round, so each claim belongs to an opening of its own.
      earnings().Close();
    }
  }
}

TEST_F(CoinPopups, AnOpeningPaysOnceHoweverOftenItsButtonsArePressedOrVideosWatched) {
  struct Row {
    const char* what;
    std::function<void()> open;
    std::function<void()> claimPlain, claimByVideo;
    int once;  // what the plain claim pays
  };
  // The rows hold functions rather than popups, so one sequence of presses can run against all
  // three. Two hours offline are worth 2 * 200 = 400.
  const std::vector<Row> rows = {
      {"daily gift", [&] { gift().Open(); }, [&] { gift().ClaimBtnClick(); }, [&] { gift().ClaimVideoBtnClick(); },
       1000},
      {"offline earnings", [&] { earnings().Open(2.0); }, [&] { earnings().ClaimBtnClick(); },
       [&] { earnings().Claim_DoubleClick(); }, 400},
      {"coins added", [&] { coins().Open(300, RewardDescType::Gift); }, [&] { coins().ClaimBtnClick(); },
       [&] { coins().Claim2XBtnClick(); }, 300},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const int before = cash();
    row.open();
    // A video asked for and slow to come; meanwhile the plain claim; then the video pays.
    network->rewardedLoaded = true;
    row.claimByVideo();
    // The plain claim arrives while the video is still pending, so it must use up the opening's
    // one payment.
    row.claimPlain();
    EXPECT_EQ(cash() - before, row.once);
    // From here on the opening is spent, so any cash event or toast recorded below would be a
    // second payment.
    clearEvents();
    // Stands for the slow video finishing at last. Its reward must be dropped, because the plain
    // claim has already paid.
    manager->VideoWatchedSuccessfully(true);
    // Every other way of asking again before the popup has gone.
    row.claimPlain();
    network->rewardedLoaded = true;
    row.claimByVideo();
    // Showing a video would use up the loaded one and clear this flag, so a flag still set means
    // that none was shown.
    EXPECT_TRUE(network->rewardedLoaded) << "no video is shown for a claim that would pay nothing";
    EXPECT_EQ(cash() - before, row.once);
    EXPECT_EQ(cashEvents(), 0);
    EXPECT_TRUE(toasts().empty());
    // Gives the popup time to close. The daily gift needs the longest, 1.5 s after its claim.
    pass(2.0);
    // The next opening pays again.
    row.open();
    row.claimPlain();
    // Twice the single payment counted from the start of the row: one for each opening and nothing
    // for the presses between.
    EXPECT_EQ(cash() - before, 2 * row.once);
    pass(2.0);
  }
}

TEST_F(CoinPopups, TheCoinsAddedTextFollowsTheKindOfRewardAndSomeKindsKeepTheLastText) {
  struct Row {
    // The rows depend on their order, since a kind without a text of its own shows what the row
    // before it left.
    RewardDescType kind;
    const char* text;  // after opening with this kind, following the row above
  } rows[] = {
      {RewardDescType::WatchVideo, "Thank you for Watching!"},
      {RewardDescType::WelcomeGift, "Thank you for Watching!"},  // 0 keeps the last opening's text
      {RewardDescType::Sharing, "Thank you for Sharing!"},
      {RewardDescType::Notification, ""},  // 4 blanks it
      {RewardDescType::Rating, "Thank you for Rating!"},
      {RewardDescType::Other, ""},  // 6 blanks it
      {RewardDescType::Gift, "Claim your gift."},
      {RewardDescType(9), "Claim your gift."},  // outside the kinds: kept
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(int(row.kind));
    // The popup is opened again without being closed, so the earlier text is still there to be
    // kept or replaced.
    coins().Open(120, row.kind);
    EXPECT_EQ(coins().Desc->text(), row.text);
    // The amount is written at every opening, also for kinds that leave the description alone.
    EXPECT_EQ(coins().RewardDesc->text(), "120");
  }
}

TEST_F(CoinPopups, ThePlainCoinsClaimClosesAtOnceAndTheDoubledOneHalfASecondLater) {
  manager->RewardToWatchAnotherVideo = 50;
  coins().Open(200, RewardDescType::Gift);
  coins().ClaimBtnClick();
  EXPECT_FALSE(isShown(&coins()));
  // 200 plus the extra 50. The doubled claim further down adds 2 * 200 + 50 = 450, which makes
  // 700.
  EXPECT_EQ(cash(), 250);
  coins().Open(200, RewardDescType::Gift);
  network->rewardedLoaded = false;
  coins().Claim2XBtnClick();  // no video ready: nothing happens
  EXPECT_EQ(cash(), 250);
  EXPECT_TRUE(isShown(&coins()));
  watchVideoAfter([&] { coins().Claim2XBtnClick(); });
  EXPECT_EQ(cash(), 700);
  // Together with the next wait this brackets the half second: still open at 0.45 s, gone by 0.55
  // s.
  pass(0.45);
  EXPECT_TRUE(isShown(&coins()));
  pass(0.1);
  EXPECT_FALSE(isShown(&coins()));
}

// When each part of a popup arrives after it opens: the panel slides in within 0.4 s and
// the buttons grow from nothing, each after its delay, in 0.5 s.
TEST_F(CoinPopups, EachPopupsPanelSlidesInAndItsButtonsArriveInTurn) {
  struct Part {
    const char* what;
    std::function<void()> open;
    // Functions, so that the objects are looked up only after the popup has been opened.
    std::function<engine::SceneObject*()> panel, button;
    glm::vec3 from;   // where the panel starts, from its place at rest
    float delay;      // the button is nothing until then
    // The coins popup rests at y = -20, so its offset of 1020 makes it start at y = 1000 like the
    // other two that drop from above.
    glm::vec3 rest{0.f};
  };
  const std::vector<Part> parts = {
      {"daily gift: double", [&] { gift().Open(); }, [&] { return gift().PopUp.get(); },
       [&] { return gift().ClaimDouble.get(); }, {-1000.f, 0.f, 0.f}, 0.6f},
      {"daily gift: claim", [&] { gift().Open(); }, [&] { return gift().PopUp.get(); },
       [&] { return gift().Claim.get(); }, {-1000.f, 0.f, 0.f}, 0.8f},
      {"daily gift: close, last", [&] { gift().Open(); }, [&] { return gift().PopUp.get(); },
       [&] { return gift().CloseBtn.get(); }, {-1000.f, 0.f, 0.f}, 2.5f},
      {"offline: double", [&] { earnings().Open(2.0); }, [&] { return earnings().PopUp.get(); },
       [&] { return earnings().ClaimDouble.get(); }, {-1000.f, 0.f, 0.f}, 0.4f},
      {"offline: claim", [&] { earnings().Open(2.0); }, [&] { return earnings().PopUp.get(); },
       [&] { return earnings().Claim.get(); }, {-1000.f, 0.f, 0.f}, 0.6f},
      {"coins added: double first", [&] { coins().Open(10, RewardDescType::Gift); },
       [&] { return coins().PopUp.get(); }, [&] { return coins().Claim2XBtn.get(); }, {0.f, 1020.f, 0.f}, 0.4f, {0.f, -20.f, 0.f}},
      {"coins added: claim about 3 s on", [&] { coins().Open(10, RewardDescType::Gift); },
       [&] { return coins().PopUp.get(); }, [&] { return coins().ClaimBtn.get(); }, {0.f, 1020.f, 0.f}, 2.5f, {0.f, -20.f, 0.f}},
      {"gift box: decline after 2 s", [&] { game::GiftBoxPopUp::instance->Open(); },
       [&] { return game::GiftBoxPopUp::instance->PopUp.get(); },
       [&] { return game::GiftBoxPopUp::instance->NoThanksBtn.get(); }, {0.f, 1000.f, 0.f}, 1.5f},
      {"unlock: decline", [&] { game::WatchToUnlockPopUp::instance->Open(); },
       [&] { return game::WatchToUnlockPopUp::instance->PopUp.get(); },
       [&] { return game::WatchToUnlockPopUp::instance->NoThanksBtn.get(); }, {0.f, 1000.f, 0.f}, 0.5f},
  };
  // The gift box is offered only when amounts are listed, so its row needs at least one.
  configs().GiftBoxCoinsList = {100};
  game::WatchToUnlockPopUp::instance->UnlockUpgradeIndexs = {2};
  for (const Part& part : parts) {
    SCOPED_TRACE(part.what);
    part.open();
    engine::SceneObject& panel = *part.panel();
    engine::SceneObject& button = *part.button();
    // Compared before any frame has run: opening must itself put the panel at its start, or it
    // would flash at its resting place first.
    EXPECT_EQ(panel.transform().localPosition(), part.rest + part.from) << "where it slides from";
    // Frame by frame until the button has grown.
    for (double t = kFrame; t < part.delay + 0.55; t += kFrame) {
      runFrames(1);
      // Stops checking 0.02 s early, because the frame in which the button starts to grow may fall
      // on either side of the delay.
      if (t < part.delay - 0.02) {
        ASSERT_EQ(button.transform().localScale().x, 0.f) << "not yet at " << t;
      }
      // Just past the 0.4 s slide. The comparison is exact, so the slide has to end on the resting
      // place itself and not merely near it.
      if (t > 0.41) {
        ASSERT_EQ(panel.transform().localPosition(), part.rest) << "in place at " << t;
      }
    }
    EXPECT_EQ(button.transform().localScale(), glm::vec3(1.f)) << "grown";
    // Rows open the same popup again, so its later parts must be done first. After the 0.6 s row
    // this reaches 3.75 s, while the daily gift's close button is grown by 3 s.
    pass(2.6);  // whatever else comes, before the next row
  }
}

}  // namespace
