#include "game/common/DateText.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <optional>

#include "engine/device/Device.h"

namespace {

using game::DateText;
using game::LocalTime;
using game::Ticks;
using namespace std::chrono_literals;

// POSIX zone rules, so the tests need no zone database.
constexpr const char* kGreenwich = "UTC0";
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr const char* kEasternAmerica = "EST5EDT,M3.2.0,M11.1.0";
constexpr const char* kTwoHoursEast = "EET-2";

class DateTextInZone : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* tz = getenv("TZ")) saved_ = tz;
  }
  void TearDown() override {
    if (saved_) setenv("TZ", saved_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }
  static void useZone(const char* rules) {
    setenv("TZ", rules, 1);
    tzset();
  }
  static std::chrono::system_clock::time_point at(const char* iso) {
    auto t = engine::parseIsoTime(iso);
    EXPECT_TRUE(t.has_value()) << iso;
    return t.value_or(std::chrono::system_clock::time_point{});
  }

 private:
  std::optional<std::string> saved_;
};

TEST_F(DateTextInZone, StampsHoldTheUtcTicksSinceYearOneWithTheLocalMark) {
  struct Row {
    const char* zone;
    const char* moment;
    const char* stamp;
  } rows[] = {
      // Local midnight of 1 January 2024 in a zone at UTC+0.
      {kGreenwich, "2024-01-01T00:00:00", "-8584975396854775808"},
      // The same local midnight two hours east of Greenwich is two hours (72e9 ticks) earlier.
      {kTwoHoursEast, "2024-01-01T00:00:00", "-8584975468854775808"},
      // The start of the Unix epoch: 621355968000000000 ticks.
      {kGreenwich, "1970-01-01T00:00:00Z", "-8602016068854775808"},
  };
  for (const Row& row : rows) {
    useZone(row.zone);
    EXPECT_EQ(DateText::encode(at(row.moment)), row.stamp) << row.zone << " " << row.moment;
  }
}

TEST_F(DateTextInZone, AStampReadBackInTheSameZoneGivesTheLocalTimeToTheTick) {
  // A moment with digits below the tick, which the stamp drops.
  const auto moment = at("2024-07-01T12:34:56Z") + 123456789ns;
  struct Row {
    const char* zone;
    const char* wallClock;
  } rows[] = {
      {kGreenwich, "2024-07-01 12:34:56"},
      {kCentralEurope, "2024-07-01 14:34:56"},  // summer time, UTC+2
      {kEasternAmerica, "2024-07-01 08:34:56"},  // summer time, UTC-4
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.zone);
    useZone(row.zone);
    const auto read = DateText::decode(DateText::encode(moment));
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read.value(), DateText::toLocal(moment));
    EXPECT_EQ(DateText::describe(read.value()), row.wallClock);
    EXPECT_EQ(read.value().time_since_epoch() % 1s, Ticks(1234567)) << "kept to the tick";
  }
}

TEST_F(DateTextInZone, SpansBetweenStampsFollowTheWallClock) {
  useZone(kCentralEurope);
  auto span = [](std::chrono::system_clock::time_point from, std::chrono::system_clock::time_point to) {
    return DateText::decode(DateText::encode(to)).value() - DateText::decode(DateText::encode(from)).value();
  };
  // 23:00 local, read two hours later: 7200 s whatever the date change in between.
  EXPECT_EQ(span(at("2024-01-10T23:00:00"), at("2024-01-10T23:00:00") + 2h), Ticks(2h));
  // One real hour across the spring change reads as two hours of wall clock (01:30 -> 03:30).
  EXPECT_EQ(span(at("2024-03-31T00:30:00Z"), at("2024-03-31T01:30:00Z")), Ticks(2h));
  // A stamp in the future (the clock was set back) gives a negative span.
  EXPECT_EQ(span(at("2024-01-10T12:00:00"), at("2024-01-10T11:00:00")), -Ticks(1h));
}

TEST_F(DateTextInZone, TextThatIsNotAStampIsReportedAsSuch) {
  useZone(kGreenwich);
  for (const char* text : {"", "abc", "12abc", " -1", "-1 ", "+5", "1.5", "99999999999999999999",
                           "-1" /* every bit set: past the year 9999 */}) {
    const auto read = DateText::decode(text);
    EXPECT_FALSE(read.ok()) << '"' << text << '"';
    EXPECT_NE(read.error().find(std::string("\"") + text + "\""), std::string::npos) << read.error();
  }
  // The ends of the range are stamps.
  EXPECT_EQ(DateText::describe(DateText::decode("-9223372036854775808").value()), "0001-01-01 00:00:00");
  EXPECT_EQ(DateText::describe(DateText::decode("0").value()), "0001-01-01 00:00:00");
  EXPECT_EQ(DateText::describe(DateText::decode(std::to_string(DateText::kMaxTicks)).value()), "9999-12-31 23:59:59");
}

}  // namespace
