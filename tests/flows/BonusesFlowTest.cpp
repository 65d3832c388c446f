// The timed bonuses as a player meets them: a first launch with its welcome gift, then a
// launch two days later offered the daily gift and the offline earnings, one claimed as it
// is, the other doubled by a rewarded video.
#include <gtest/gtest.h>

#include "engine/core/EventNames.h"
#include "tests/flows/FlowRun.h"

namespace {

using flows::FlowRun;
namespace ev = engine::ev;

TEST(BonusesFlow, AFirstLaunchThenTwoDaysLaterTheDailyGiftAndTheOfflineEarningsOneDoubledByVideo) {
  flows::DataDir data;
  const FlowRun first = FlowRun::play("first_launch_welcome.script", {.dataDir = data.path});
  ASSERT_EQ(first.exitCode, 0) << first.output;
  {
    const flows::EventTrail& log = first.trail;
    const auto offline = log.expect(ev::StoreWrite, {{"key", "OfflineEarningsLastTime"}});
    const auto gift = log.expect(ev::StoreWrite, {{"key", "DailyGiftLastTime"}}, offline);
    EXPECT_EQ(offline.text("value"), gift.text("value")) << "both stamps of a first start hold one moment";
    const auto welcome = log.expect(ev::PageShown, {{"page", "WelcomeGiftPage"}},
                                    log.expect(ev::PageHidden, {{"page", "EnterPlayerName"}}));
    const auto paid = log.expect(ev::Cash, {{"before", 0}, {"after", 500}, {"by", "Addcash"}}, welcome);
    log.expect(ev::Toast, {{"text", "500 coins added successfully"}}, paid);
    EXPECT_FALSE(log.find(ev::PageShown, {{"page", "DailyGiftPage"}}));
    EXPECT_FALSE(log.find(ev::PageShown, {{"page", "OfflineEarningsPage"}}));
  }

  const FlowRun later = FlowRun::play("bonuses_two_days_later.script",
                                      {.clock = "2026-03-04T10:00:00", .dataDir = data.path});
  ASSERT_EQ(later.exitCode, 0) << later.output;
  const flows::EventTrail& log = later.trail;
  EXPECT_FALSE(log.find(ev::PageShown, {{"page", "WelcomeGiftPage"}})) << "the welcome gift came once";
  // The daily gift first: claimed as it is (1000 and the extra 250), a second press adds nothing.
  const auto menu = log.expect(ev::PageShown, {{"page", "Menupage"}});
  const auto gift = log.expect(ev::PageShown, {{"page", "DailyGiftPage"}}, menu);
  const auto renewed = log.expect(ev::StoreWrite, {{"key", "DailyGiftLastTime"}}, gift);
  const auto claimed = log.expect(ev::Cash, {{"before", 500}, {"after", 1750}, {"by", "Addcash"}}, renewed);
  log.expect(ev::Toast, {{"text", "1250 coins added successfully"}}, claimed);
  const auto giftGone = log.expect(ev::PageHidden, {{"page", "DailyGiftPage"}}, claimed);
  EXPECT_NEAR(giftGone.t() - claimed.t(), 1.5, 0.05) << "it closes 1.5 s after the claim";
  // Then the offline earnings of two days (capped at five hours, 1000), doubled by the video.
  const auto earnings = log.expect(ev::PageShown, {{"page", "OfflineEarningsPage"}}, giftGone);
  log.expect(ev::StoreWrite, {{"key", "OfflineEarningsLastTime"}}, earnings);
  const auto video = log.expect(ev::AdShow, {{"kind", "rewarded"}}, earnings);
  const auto reward = log.expect(ev::AdReward, {{"kind", "rewarded"}}, video);
  const auto doubled = log.expect(ev::Cash, {{"before", 1750}, {"after", 4000}, {"by", "Addcash"}}, reward);
  log.expect(ev::Toast, {{"text", "2250 coins added successfully"}}, doubled);
  log.expect(ev::PageHidden, {{"page", "OfflineEarningsPage"}}, doubled);
  EXPECT_EQ(log.count(ev::Cash), 2) << "the second press paid nothing";
  EXPECT_EQ(log.count(ev::ScriptError), 0);
}

}  // namespace
