// The clock bookkeeping: the two stamps of a first start, the time since a stamp, and the
// stamps renewed by opening the bonuses.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <time.h>

#include "engine/device/Device.h"
#include "game/common/DateText.h"
#include "game/rewards/DailyGiftPage.h"
#include "game/rewards/DateController.h"
#include "game/rewards/OfflineEarningsPage.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace {

using game::DateController;
using game::DateText;
using namespace std::chrono_literals;

// Moves the device clock by hand and compares the stored stamps as text, so the results do not
// depend on the real date.
class ClockBookkeeping : public rewards_testing::RewardsFixture {
 protected:
  DateController& clock() { return *DateController::Instance; }
  // Encodes a time the way the stamps are stored, so it can be compared with the store directly.
  // The text must be a valid ISO time, as the parse result is dereferenced unchecked.
  static std::string stampOf(const char* iso) { return DateText::encode(*engine::parseIsoTime(iso)); }
  // Lists the writes to either stamp as key and value in the order they happened, so a test can
  // see that a stamp was written even if its value did not change.
  std::vector<std::string> stampWrites() const {
    std::vector<std::string> out;
    for (const auto& e : eventsNamed(engine::ev::StoreWrite))
      if (e.text("key").find("LastTime") != std::string::npos) out.push_back(e.text("key") + " " + e.text("value"));
    return out;
  }
};

TEST_F(ClockBookkeeping, TheFirstStartWritesBothStampsWithOneMomentAndALaterLaunchTouchesNeither) {
  // Set before the menu opens, because the lines looked for below are logged during that start.
  beforeCreated = [](game::AdManager& m) { m.M_Ad_Configs->IsDebugOn = 1; };  // the game's log on
  openMenuQuietly();
  const std::string now = temp->getString("OfflineEarningsLastTime");
  // Fixes the order as well as the values: the offline stamp first, then the daily one with the
  // very same text.
  EXPECT_EQ(stampWrites(), (std::vector<std::string>{"OfflineEarningsLastTime " + now, "DailyGiftLastTime " + now}));
  const auto written = DateText::decode(now);
  ASSERT_TRUE(written);
  // Stamps hold local time, so the expected moment is converted first. Up to a second of
  // difference is allowed for the time the start itself takes.
  EXPECT_LT(std::chrono::abs(written.value() - DateText::toLocal(*engine::parseIsoTime("2026-03-02T10:00:00"))), 1s)
      << "the device clock's now";
  EXPECT_TRUE(clock().SavedTimingsForTheFirstTime);
  EXPECT_TRUE(log.contains(DateController::kFirstTimeLine));

  // The next launch, three hours later.
  temp.relaunch();
  clockForward(3h);
  // Forgets the writes of the first start, so that an empty list means the second launch wrote no
  // stamp.
  clearEvents();
  reloadMenu();
  EXPECT_TRUE(stampWrites().empty());
  EXPECT_FALSE(clock().SavedTimingsForTheFirstTime);
  EXPECT_TRUE(log.contains(DateController::kAlreadySavedLine));
  EXPECT_EQ(temp->getString("DailyGiftLastTime"), now);
}

TEST_F(ClockBookkeeping, TheTimeSinceAStampFollowsTheLocalWallClock) {
  openMenuQuietly();
  // A row either stamps a local time, stores a raw text, or does neither and leaves the key
  // absent. The clock is then set, and moved on if the row says so.
  struct Row {
    const char* what;
    const char* zone;
    const char* stampedAt;  // local time the stamp holds (null: the key is absent)
    const char* stored;     // or this text stored in its place
    const char* readAt;
    std::chrono::seconds move;  // then the clock moves by this
    long long seconds;          // the span
  } rows[] = {
      {"two hours across midnight", "UTC0", "2026-03-02T23:00:00", nullptr, "2026-03-03T01:00:00", 0s, 7200},
      {"two days", "UTC0", "2026-03-02T10:00:00", nullptr, "2026-03-04T10:00:00", 0s, 172800},
      // Two real hours over the spring change at 02:00 read as three on the wall clock.
      {"over a daylight-saving change", "CET-1CEST,M3.5.0,M10.5.0/3", "2024-03-31T01:30:00", nullptr,
       "2024-03-31T01:30:00", 2h, 10800},
      {"the clock set back: a stamp in the future", "UTC0", "2026-03-02T12:00:00", nullptr, "2026-03-02T09:00:00",
       0s, -10800},
      {"no stamp counts as now", "UTC0", nullptr, nullptr, "2026-03-02T12:00:00", 0s, 0},
      {"a stamp that is no number counts as now", "UTC0", nullptr, "yesterday", "2026-03-02T12:00:00", 0s, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    setenv("TZ", row.zone, 1);
    // The C library takes up a changed TZ for certain only after this call.
    tzset();
    for (const char* key : {"DailyGiftLastTime", "OfflineEarningsLastTime"}) {
      SCOPED_TRACE(key);
      // Without this, the rows that store nothing would read the stamp of the row before.
      temp->deleteKey(key);
      if (row.stampedAt) temp->setString(key, stampOf(row.stampedAt));
      if (row.stored) temp->setString(key, row.stored);
      clockAt(row.readAt);
      // In the daylight-saving row 01:30 plus two real hours is 04:30 on the wall, since 02:00
      // jumps to 03:00. The span is therefore three hours, or 10800 s.
      if (row.move != 0s) clockForward(row.move);
      const game::Ticks span = std::string(key) == "DailyGiftLastTime" ? clock().GetTimeSpanDifference_DailyGift()
                                                                       : clock().GetTimeSpanDifference_OfflineEarnings();
      // A stamp in the future gives a negative span, not zero, so callers have to cope with one.
      EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(span).count(), row.seconds);
    }
  }
}

TEST_F(ClockBookkeeping, AStampThatCannotBeReadIsStampedAgainSoTheBonusCountsFromNow) {
  openMenuQuietly();
  temp->setString("DailyGiftLastTime", "-12x");
  temp->setInt("OfflineEarningsLastTime", 7);  // a number, not a text
  clockAt("2026-03-05T08:00:00");
  // Asking for the span is also what repairs the stamp, so both calls must come before the stored
  // texts are compared.
  EXPECT_EQ(clock().GetTimeSpanDifference_DailyGift(), game::Ticks(0));
  EXPECT_EQ(clock().GetTimeSpanDifference_OfflineEarnings(), game::Ticks(0));
  EXPECT_TRUE(log.contains("DailyGiftLastTime: \"-12x\" is not a date stamp")) << log.all();
  EXPECT_EQ(temp->getString("DailyGiftLastTime"), stampOf("2026-03-05T08:00:00"));
  EXPECT_EQ(temp->getString("OfflineEarningsLastTime"), stampOf("2026-03-05T08:00:00"));
  // Were the stamp not renewed, the span would read as zero again, and the daily gift would never
  // come due.
  clockForward(25h);
  EXPECT_EQ(clock().GetTimeSpanDifference_DailyGift(), game::Ticks(25h)) << "counted from the new stamp";
}

TEST_F(ClockBookkeeping, OpeningABonusRenewsItsOwnStampEvenWithoutAClaim) {
  openMenuQuietly();
  // Kept to show that opening the daily gift leaves the other bonus's stamp alone.
  const std::string first = temp->getString("OfflineEarningsLastTime");
  clockAt("2026-03-04T09:30:00");
  game::DailyGiftPage::Instance->Open();
  game::DailyGiftPage::Instance->Close();
  EXPECT_EQ(temp->getString("DailyGiftLastTime"), stampOf("2026-03-04T09:30:00"));
  EXPECT_EQ(temp->getString("OfflineEarningsLastTime"), first) << "the other stamp stays";
  EXPECT_EQ(cash(), 0) << "closed without a claim";

  clockAt("2026-03-04T11:00:00");
  // Less than a whole hour offers 0 coins. Renewing the stamp all the same means that the 0.99
  // hours are not carried over to the next opening.
  game::OfflineEarningsPage::Instance->Open(0.99);  // nothing to earn: still renewed
  EXPECT_EQ(temp->getString("OfflineEarningsLastTime"), stampOf("2026-03-04T11:00:00"));
  EXPECT_EQ(temp->getString("DailyGiftLastTime"), stampOf("2026-03-04T09:30:00"));
}

}  // namespace
