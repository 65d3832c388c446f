#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace game {

// 100-nanosecond ticks, the unit of stored stamps and of the spans between them.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
// A wall-clock reading in the device's time zone. The span between two of them follows
// the wall clock: a daylight-saving change in between changes it by the size of the change.
using LocalTime = std::chrono::local_time<Ticks>;

// The date text format of the stored stamps ("DailyGiftLastTime", "OfflineEarningsLastTime"):
// the decimal text of a signed 64-bit number holding the moment's UTC ticks since
// 0001-01-01 00:00:00 in bits 0-61, with bit 63 set to mark a local time, so the text is
// negative. Local time comes from the C library's rules for the zone (TZ).
class DateText {
 public:
  static constexpr std::int64_t kLocalMark = std::int64_t(std::uint64_t{1} << 63);
  // Ticks of the last moment of the year 9999, the latest a stamp can hold.
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

  // The stamp of a moment (the device clock's now, for a stamp of the current local time).
  static std::string encode(std::chrono::system_clock::time_point moment);
  // The local time a stamp stands for; an error naming what is wrong when the text is
  // not a stamp.
  static engine::Result<LocalTime> decode(std::string_view text);
  // The wall-clock reading of a moment in the device's time zone.
  static LocalTime toLocal(std::chrono::system_clock::time_point moment);
  // "2024-01-01 00:00:00" for log lines.
  static std::string describe(LocalTime time);
};

}  // namespace game
