#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Installed.h"

namespace engine {

// What the game asks of the device: the clock, network reachability, who the app is,
// memory size, display switches and the quality level, opening an address, the share
// sheet and leaving the game.
//
// The clock is the device's wall clock. By default it follows the system clock; when a
// run pins it (--clock), it starts there and runs on with the loop's real time, so a
// headless run with a virtual clock sees the same dates every time. Scripts move it.
class Device {
 public:
  using Clock = std::chrono::system_clock;

  // The current instant of the device clock.
  Clock::time_point now() const;
  // Pins the clock to `start` at the loop's real time `realNow`.
  void pinClock(Clock::time_point start, double realNow);
  // Moves the clock forward (or back) by `by`, as a player changing the date would; false
  // (and the clock stays) when that would leave the years the clock may show.
  bool moveClock(std::chrono::seconds by);
  // The loop tells the device how much real time has passed (for a pinned clock).
  void setRealTime(double realSinceStart) { realNow_ = realSinceStart; }

  // Where the game keeps what it stores (the settings store): --data-dir, else the
  // user's data directory. Created by whoever first writes there.
  const std::string& dataDirectory() const { return dataDirectory_; }
  void setDataDirectory(std::string dir) { dataDirectory_ = std::move(dir); }
  // $XDG_DATA_HOME/stuntrider, else ~/.local/share/stuntrider.
  static std::string defaultDataDirectory();

  // Whether the internet is reachable, as the downloads see it: the network is switched
  // on and the last download that said anything about it reached a server (whatever the
  // server answered). Until a download says otherwise it is taken to be reachable.
  bool networkReachable() const { return networkSwitchedOn_ && networkAnswered_; }
  // The network switch (the phone's airplane mode; `network off` in a script). Off cuts
  // every download; switching it on again trusts the network until a download fails.
  bool networkSwitchedOn() const { return networkSwitchedOn_; }
  void setNetworkSwitchedOn(bool on) {
    networkSwitchedOn_ = on;
    if (on) networkAnswered_ = true;
  }
  // A download over the network ended: it reached a server, or it found no route or no
  // reply to its connection.
  void noteNetworkAnswer(bool answered) { networkAnswered_ = answered; }

  std::string_view appIdentifier() const { return "com.stuntrider.game"; }
  std::string_view productName() const { return "Stunt Rider"; }
  // Installed memory in megabytes: the machine's, unless a run or a test pins it.
  int systemMemoryMegabytes() const;
  void pinSystemMemoryMegabytes(int megabytes) { pinnedMemory_ = megabytes; }

  // Opens an address in the desktop's browser (on a phone: the browser or the store app).
  // Only web addresses and the store's scheme are opened, the store's scheme as the store's
  // web page (AddressCheck.h); anything else is refused and reported. Every address asked
  // for goes to the event log as `url.open` {url, opened}. The opener is the desktop's
  // handler (xdg-open, started directly with the address as its one argument, never
  // through a shell) unless another is set: a headless run or a test keeps the addresses
  // to itself. False when refused or when the opener could not take it.
  using UrlOpener = std::function<bool(const std::string& url)>;
  bool openUrl(std::string_view url);
  void setUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }
  // Where the store's scheme leads on a desktop ("market://x" -> "<address>/x").
  const std::string& storeWebAddress() const { return storeWebAddress_; }
  void setStoreWebAddress(std::string address) { storeWebAddress_ = std::move(address); }

  // The platform's share sheet. A desktop has none: the window puts the text on the
  // clipboard instead (the renderer sets the sheet). `share` {title, text, via} goes to
  // the event log; `via` says where the text went ("clipboard", or "none" when this run
  // has no sheet and no clipboard).
  enum class ShareVia { None, Clipboard };
  using ShareSheet = std::function<ShareVia(const std::string& title, const std::string& text)>;
  ShareVia share(std::string_view title, std::string_view text);
  void setShareSheet(ShareSheet sheet) { shareSheet_ = std::move(sheet); }
  bool hasShareSheet() const { return bool(shareSheet_); }

  // Leaves the game as a phone's app does when the player says so (Android's
  // moveTaskToBack, then finish): on a desktop the run ends at the end of the frame. The
  // engine that runs the game sets how; false (and reported) when nothing can end it.
  using Leave = std::function<void()>;
  bool leaveApp();
  void setLeave(Leave leave) { leave_ = std::move(leave); }

  // The screen's size in pixels (touch positions are in these); the window keeps it
  // up to date, and a run without one keeps the landscape 1280 x 720.
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  void setScreenSize(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
  }

  bool fullScreen() const { return fullScreen_; }
  void setFullScreen(bool on) { fullScreen_ = on; }
  bool neverSleep() const { return neverSleep_; }
  void setNeverSleep(bool on) { neverSleep_ = on; }
  int qualityLevel() const { return qualityLevel_; }
  void setQualityLevel(int level) { qualityLevel_ = level; }

  static Device* current() { return current_; }
  static void install(Device* d) { current_ = d; }

 private:
  std::optional<Clock::time_point> pinnedStart_;
  double pinnedAtReal_ = 0;
  double realNow_ = 0;
  Clock::duration offset_{0};
  std::string dataDirectory_ = defaultDataDirectory();
  bool networkSwitchedOn_ = true;
  bool networkAnswered_ = true;
  int screenWidth_ = 1280;
  int screenHeight_ = 720;
  bool fullScreen_ = false;
  bool neverSleep_ = false;
  int qualityLevel_ = 2;
  std::optional<int> pinnedMemory_;
  UrlOpener urlOpener_;
  std::string storeWebAddress_;
  ShareSheet shareSheet_;
  Leave leave_;
  static inline Device* current_ = nullptr;
};

inline Device& device() { return installed(Device::current(), "the device (engine::device())"); }

// The years the device clock may show, from 1900-01-01 to the end of 2200: well inside what
// the clock's time points (and the C library's) hold, so no date arithmetic overflows.
inline constexpr int kFirstClockYear = 1900;
inline constexpr int kLastClockYear = 2200;
// In seconds, so that a moment past what the clock's time points hold can be asked about.
bool clockYearsHold(std::chrono::sys_seconds moment);
// The largest clock move: 100 years of 365.25 days.
inline constexpr std::chrono::seconds kMaxClockMove{100LL * 36525 * 864};

// Reads "2026-01-01T10:00:00" (local time), with an optional "Z" or "+02:00" for UTC or
// an offset; seconds and the time part may be left out. Nothing on bad text, on a date that
// does not exist (2026-02-31, 23:59:60, an offset past 23:59) or outside the clock's years.
std::optional<Device::Clock::time_point> parseIsoTime(std::string_view text);
// Reads "+26h", "-3d", "90m", "45s" as a clock move of at most kMaxClockMove either way.
// Nothing on bad text.
std::optional<std::chrono::seconds> parseClockMove(std::string_view text);

}  // namespace engine
