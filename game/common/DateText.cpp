/*
 * Converts between clock moments, the decimal stamps kept as text, and local wall-clock readings.
 * encode() stores UTC ticks with the local mark added; decode() strips the mark and applies the
 * zone offset through localFromUtc(), as toLocal() does, so a stamp is shown in the zone in force
 * when it is read.
 */
#include "game/common/DateText.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace game {
namespace {

using std::chrono::sys_days;
using std::chrono::sys_time;

constexpr sys_days kYearOne = sys_days{std::chrono::year{1} / std::chrono::January / 1};

LocalTime localFromUtc(sys_time<Ticks> utc) {
  // The zone's offset at that moment, by the C library's rules (TZ, daylight saving).
  const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(utc).time_since_epoch().count();
  std::tm tm{};
  // tm_gmtoff is in seconds east of UTC; if the conversion fails, the reading stays in UTC.
  const long offset = localtime_r(&seconds, &tm) ? tm.tm_gmtoff : 0;
  return LocalTime{(utc + std::chrono::seconds(offset)).time_since_epoch()};
}

}  // namespace

std::string DateText::encode(std::chrono::system_clock::time_point moment) {
  std::int64_t ticks = (std::chrono::floor<Ticks>(moment) - kYearOne).count();
  // The clamp keeps the ticks within 0 and kMaxTicks, which is below 2^62, so setting bit 63 next
  // cannot disturb them.
  ticks = ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks);
  return std::to_string(ticks | kLocalMark);
}

engine::Result<LocalTime> DateText::decode(std::string_view text) {
  using R = engine::Result<LocalTime>;
  const auto notAStamp = [text](std::string_view why) {
    std::string message = "\"";
    message.append(text).append("\" ").append(why);
    return R::failure(std::move(message));
  };
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so `end` must reach the end of the
  // text: "12x" is refused.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size())
    return notAStamp("is not a date stamp (a 64-bit decimal number)");
  // A stamp without the mark decodes the same; one with bit 62 set exceeds kMaxTicks and fails the
  // next check.
  const std::int64_t ticks = value & ~kLocalMark;
  if (ticks > kMaxTicks) return notAStamp("is past the year 9999");
  return localFromUtc(sys_time<Ticks>(kYearOne) + Ticks(ticks));
}

LocalTime DateText::toLocal(std::chrono::system_clock::time_point moment) {
  return localFromUtc(std::chrono::floor<Ticks>(moment));
}

std::string DateText::describe(LocalTime time) {
  const auto day = std::chrono::floor<std::chrono::days>(time);
  const std::chrono::year_month_day date{day};
  const std::chrono::hh_mm_ss clock{std::chrono::floor<std::chrono::seconds>(time - day)};
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", int(date.year()), unsigned(date.month()),
                unsigned(date.day()), int(clock.hours().count()), int(clock.minutes().count()),
                int(clock.seconds().count()));
  return text;
}

}  // namespace game
