/*
 * Answers the game's questions about clock, memory and data directory, and passes requests to open
 * an address, share or leave on to handlers set from outside. The clock is a base instant, pinned
 * or the system's, plus an offset; moves and parsed times are held to the same range of years. An
 * address goes through the address check before an opener sees it, and the event log hears of the
 * outcome either way. The parsers for times and clock moves return nothing when part of the text
 * does not fit.
 */
#include "engine/device/Device.h"

#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <ctime>

#include "engine/core/EventLog.h"
#include "engine/core/EventNames.h"
#include "engine/core/Log.h"
#include "engine/device/AddressCheck.h"
#include "engine/device/ProgramStart.h"

namespace engine {

Device::Clock::time_point Device::now() const {
  Clock::time_point base;
  // A pinned clock advances only as the loop reports real time: pinned at 10.0 with real time now
  // 12.5, it shows the start plus 2.5 s.
  if (pinnedStart_)
    base = *pinnedStart_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(realNow_ - pinnedAtReal_));
  else
    base = Clock::now();
  return base + offset_;
}

bool Device::moveClock(std::chrono::seconds by) {
  // The size of the move is tested first, so the sum that follows cannot overflow.
  if (by > kMaxClockMove || by < -kMaxClockMove ||
      !clockYearsHold(std::chrono::floor<std::chrono::seconds>(now()) + by))
    return false;
  offset_ += by;
  return true;
}

bool clockYearsHold(std::chrono::sys_seconds moment) {
  using namespace std::chrono;
  constexpr sys_days first{year{kFirstClockYear} / January / 1};
  constexpr sys_days afterLast{year{kLastClockYear + 1} / January / 1};
  return moment >= first && moment < afterLast;
}

void Device::pinClock(Clock::time_point start, double realNow) {
  pinnedStart_ = start;
  pinnedAtReal_ = realNow;
  realNow_ = realNow;
  // Drops earlier moves, which would otherwise shift the new start.
  offset_ = {};
}

std::string Device::defaultDataDirectory() {
  // A relative or empty XDG_DATA_HOME is passed over in favour of HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::string(xdg) + "/stuntrider";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/stuntrider";
  return "./stuntrider-data";
}

int Device::systemMemoryMegabytes() const {
  if (pinnedMemory_) return *pinnedMemory_;
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long size = sysconf(_SC_PAGE_SIZE);
  // 0 tells the caller that the size is unknown.
  if (pages <= 0 || size <= 0) return 0;
  return int((static_cast<long long>(pages) * size) / (1024 * 1024));
}

bool Device::openUrl(std::string_view url) {
  bool opened = false;
  const AddressCheck::Outcome checked = AddressCheck::desktopAddress(url, storeWebAddress_);
  // Quoted cut short: the address may be anything a feed holds.
  const std::string quoted = "\"" + std::string(url.substr(0, 200)) + (url.size() > 200 ? "...\"" : "\"");
  if (!checked) {
    Log::report(LogLevel::Warning, "the address " + quoted + " is not opened: " + checked.refusal);
  } else {
    opened = urlOpener_ ? urlOpener_(checked.address) : startProgram({"xdg-open", checked.address});
    if (!opened) Log::report(LogLevel::Warning, "the address " + checked.address + " could not be opened");
  }
  // Logs the address as it was asked for, not the store page it may have become, and does so for
  // refusals too.
  emitEvent(ev::UrlOpen, {{"url", std::string(url)}, {"opened", opened}});
  return opened;
}

Device::ShareVia Device::share(std::string_view title, std::string_view text) {
  const ShareVia via = shareSheet_ ? shareSheet_(std::string(title), std::string(text)) : ShareVia::None;
  if (via == ShareVia::None) Log::report(LogLevel::Warning, "nothing was shared: this run has no share sheet");
  emitEvent(ev::Share, {{"title", title}, {"text", text}, {"via", via == ShareVia::Clipboard ? "clipboard" : "none"}});
  return via;
}

bool Device::leaveApp() {
  if (!leave_) {
    Log::report(LogLevel::Error, "the game cannot leave: this run has no way to end it");
    return false;
  }
  leave_();
  return true;
}

namespace {
// Takes exactly `digits` digits off the front, or leaves `s` untouched and returns false. The
// digits are tested by hand because from_chars would also accept a minus sign.
bool readInt(std::string_view& s, std::size_t digits, int& out) {
  if (s.size() < digits) return false;
  for (std::size_t i = 0; i < digits; ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  std::from_chars(s.data(), s.data() + digits, out);
  s.remove_prefix(digits);
  return true;
}
// A mismatch consumes nothing, so callers can try one character after another.
bool take(std::string_view& s, char c) {
  if (s.empty() || s.front() != c) return false;
  s.remove_prefix(1);
  return true;
}
}  // namespace

std::optional<Device::Clock::time_point> parseIsoTime(std::string_view s) {
  std::tm tm{};
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!readInt(s, 4, year) || !take(s, '-') || !readInt(s, 2, month) || !take(s, '-') || !readInt(s, 2, day))
    return std::nullopt;
  if (take(s, 'T') || take(s, ' ')) {
    if (!readInt(s, 2, hour) || !take(s, ':') || !readInt(s, 2, minute)) return std::nullopt;
    if (take(s, ':') && !readInt(s, 2, second)) return std::nullopt;
  }
  // Only dates that exist: the C library would roll 2026-02-31 over to March and 23:59:60
  // to the next day.
  const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month(unsigned(month)),
                                         std::chrono::day(unsigned(day))};
  if (year < kFirstClockYear || year > kLastClockYear || !date.ok() || hour > 23 || minute > 59 || second > 59)
    return std::nullopt;
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  std::time_t t;
  // Text that ends without a zone is local time; whatever is left must be a "Z" or an offset.
  if (s.empty()) {
    tm.tm_isdst = -1;  // local time: let the zone's rules decide
    t = std::mktime(&tm);
  } else {
    int offsetMinutes = 0;
    if (take(s, 'Z')) {
    } else {
      const int sign = take(s, '+') ? 1 : (take(s, '-') ? -1 : 0);
      int oh, om = 0;
      if (sign == 0 || !readInt(s, 2, oh)) return std::nullopt;
      // The colon and the minutes are optional, so "+02", "+0200" and "+02:00" mean the same.
      take(s, ':');
      if (!s.empty() && !readInt(s, 2, om)) return std::nullopt;
      if (oh > 23 || om > 59) return std::nullopt;
      offsetMinutes = sign * (oh * 60 + om);
    }
    if (!s.empty()) return std::nullopt;
    // An offset says how far the written time is ahead of UTC, so it is subtracted: 10:00+02:00
    // has 120 minutes and gives 08:00 UTC.
    t = timegm(&tm) - std::time_t(offsetMinutes) * 60;
  }
  // -1 is both the C library's failure value and the real second before 1970 began in UTC, which
  // reads as 1969 or 1970 depending on the zone.
  if (t == std::time_t(-1) && !(year == 1969 || year == 1970)) return std::nullopt;
  // An offset or a zone may push the first or last day over the edge.
  if (!clockYearsHold(std::chrono::sys_seconds(std::chrono::seconds(t)))) return std::nullopt;
  return Device::Clock::from_time_t(t);
}

std::optional<std::chrono::seconds> parseClockMove(std::string_view s) {
  if (s.empty()) return std::nullopt;
  int sign = 1;
  if (s.front() == '+' || s.front() == '-') {
    sign = s.front() == '-' ? -1 : 1;
    s.remove_prefix(1);
  }
  // At least one character must stand before the unit.
  if (s.size() < 2) return std::nullopt;
  const char unit = s.back();
  s.remove_suffix(1);
  long long n = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), n);
  // The number must fill all the text before the unit, so "1.5h" fails. A second sign as in "+-3d"
  // does parse here, and the test for a negative count below refuses it.
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  long long factor;
  switch (unit) {
    case 's': factor = 1; break;
    case 'm': factor = 60; break;
    case 'h': factor = 3600; break;
    case 'd': factor = 86400; break;
    default: return std::nullopt;
  }
  // Compared before multiplying, so a huge count cannot overflow.
  if (n < 0 || n > kMaxClockMove.count() / factor) return std::nullopt;
  // "-3d" gives -1 * 3 * 86400 = -259200 seconds. In days the limit works out at 36525, so
  // "36525d" passes and "36526d" does not.
  return std::chrono::seconds(sign * n * factor);
}

}  // namespace engine
