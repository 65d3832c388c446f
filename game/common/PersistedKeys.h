#pragma once

#include <string>
#include <string_view>

namespace game {

// Everything the game keeps between launches, in one catalogue: each key's name, its
// type and the default its readers use when it is missing. Only the three core keys are
// written at first start (Menupage::Initialzedata); every other default is supplied by
// the reader and nothing is written until the owner has a real value. Read and write
// keys only through these names.

// How many levels and showroom vehicles there are; they fix the encodings of
// "Levelsunlocked" (1 .. TotalLevels + 1) and "Vehiclesunlocked" (TotalUpgrades characters).
inline constexpr int kTotalLevels = 15;
inline constexpr int kTotalUpgrades = 35;

struct IntKey {
  std::string_view name;
  int whenMissing;
};
struct StringKey {
  std::string_view name;
  std::string_view whenMissing;
};
// A family of integer keys told apart by a number written after the prefix.
struct NumberedIntKey {
  std::string_view prefix;
  int whenMissing;
  std::string nameFor(int number) const { return std::string(prefix) + std::to_string(number); }
};

// String flags hold exactly one of these and are compared with them exactly.
inline constexpr std::string_view kTrue = "true";
inline constexpr std::string_view kFalse = "false";

namespace keys {

// Progress and cash (the three core keys, written at first start).
// Highest level the player may start, 1-based; TotalLevels + 1 once the last level is done.
inline constexpr IntKey Levelsunlocked{"Levelsunlocked", 1};
// One character per showroom vehicle, '1' owned, '0' locked; only vehicle 0 at first.
inline constexpr StringKey Vehiclesunlocked{"Vehiclesunlocked", "10000000000000000000000000000000000"};
inline constexpr IntKey Totalcash{"Totalcash", 0};

// Level run.
inline constexpr IntKey Help{"Help", 0};          // 1 once the first-level help was closed
inline constexpr IntKey Lives{"Lives", 3};        // never written; the lives page shows it + 1
inline constexpr IntKey RepairCount{"RepairCount", 1};  // free car repairs left

// Ad manager.
inline constexpr IntKey SessionCount{"SessionCount", 0};
inline constexpr IntKey LevelsPageNavigationCount{"LevelsPageNavigationCount", 1};
inline constexpr IntKey UpgradePageNavigationCount{"UpgradePageNavigationCount", 1};
inline constexpr IntKey MenuPageNavigationCount{"MenuPageNavigationCount", 0};
// Only ever tested for presence; nothing writes it.
inline constexpr std::string_view Version = "Version";
inline constexpr IntKey UpgradeSingleItemWatch{"UpgradeSingleItemWatch", 0};

// Clock bookkeeping: stamps in the date text format (DateText). When missing, the reader
// takes the current time instead, so there is no fixed default.
inline constexpr StringKey DailyGiftLastTime{"DailyGiftLastTime", ""};
inline constexpr StringKey OfflineEarningsLastTime{"OfflineEarningsLastTime", ""};

// Rate, share and social rewards: string flags.
inline constexpr StringKey IsRated{"IsRated", kFalse};
inline constexpr StringKey IsFBShared{"IsFBShared", ""};  // written, never read
inline constexpr StringKey FacebookUsed{"FacebookUsed", kFalse};
inline constexpr StringKey YoutubeUsed{"YoutubeUsed", kFalse};
inline constexpr StringKey TwitterUsed{"TwitterUsed", kFalse};
inline constexpr StringKey InstagramUsed{"InstagramUsed", kFalse};
// Which social reward is offered next: 0 Facebook, 1 Youtube, 2 Twitter, 3 Instagram.
inline constexpr IntKey ScocialBtnType{"ScocialBtnType", 0};

// Cross-promotion.
inline constexpr IntKey LastShownMGIndex{"LastShownMGIndex", -1};

// Unlock by video.
inline constexpr IntKey CurrentUpgradeIndex{"CurrentUpgradeIndex", -1};
// "Sportbike_<n>" per upgrade number n: 1 once unlocked by video.
inline constexpr NumberedIntKey Sportbike{"Sportbike_", 0};

// Settings and name pages.
inline constexpr IntKey EnableFullScreen{"EnableFullScreen", 0};
inline constexpr StringKey myName{"myName", ""};

// Local notifications.
inline constexpr IntKey Stopnotification{"Stopnotification", 0};  // never written
inline constexpr IntKey Notificationtimerindex{"Notificationtimerindex", 0};

// The ad framework's sample pages' demonstration coins; the game never reads them.
inline constexpr IntKey MyCoins{"MyCoins", 100};

}  // namespace keys

// Reads and writes through the current settings store. A read takes the key's own
// default unless the caller names another; it never creates the key.
int readStored(const IntKey& key);
int readStored(const IntKey& key, int whenMissing);
std::string readStored(const StringKey& key);
std::string readStored(const StringKey& key, std::string_view whenMissing);
int readStored(const NumberedIntKey& key, int number);
void writeStored(const IntKey& key, int value);
void writeStored(const StringKey& key, std::string_view value);
void writeStored(const NumberedIntKey& key, int number, int value);
// Raises a count by one in the store's file itself (games running at once each count) and
// gives the new value.
int raiseStored(const IntKey& key);
bool isStored(std::string_view name);

}  // namespace game
