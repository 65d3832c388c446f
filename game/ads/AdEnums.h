#pragma once

#include <array>
#include <string_view>

#include "game/common/EnumNames.h"

namespace game {

// The ad framework's enumerations. Their values are plain integers and their order is part
// of the configuration format: the configuration asset and the feed address the button and
// banner tables by position.

// The page that has just been shown.
enum class PageType : int { Menu, LvlSelection, Upgrade, InGame, LCPage, LFPage, Pause, Settings, Store, Loading };

// The button or event that has just happened.
enum class Actiontype : int {
  Launch_Ad,
  Menu_Play,
  LvlSelection_Play,
  Upgrade_Play,
  Lvl_Win,
  Lvl_Fail,
  Pause_Home,
  Pause_Click,
  LC_Next
};

// The kind of reward handed to the game's reward hook.
enum class RewardType : int { WelcomeGift, Coins, DoubleCoins, Resume, WatchVideoAgain, Gift };

// Which thank-you text the coins-added popup shows.
enum class RewardDescType : int { WelcomeGift, WatchVideo, Sharing, Rating, Notification, Gift, Other };

// The game's category; picks the menu-ad feed file.
enum class GameCategory : int { Driving, Simulation, Action, Racing, Casual, Tapping, Match3, Other };

// The publisher whose endpoints the game uses.
enum class e_publisher : int { Kestrelmoor, Plovane, Tarnwick, Quillory };

// The names of each enumeration's values, in value order (EnumNames.h).
template <>
struct EnumNames<PageType> {
  static constexpr std::array<std::string_view, 10> names{"Menu",   "LvlSelection", "Upgrade",  "InGame", "LCPage",
                                                          "LFPage", "Pause",        "Settings", "Store",  "Loading"};
};
template <>
struct EnumNames<Actiontype> {
  static constexpr std::array<std::string_view, 9> names{"Launch_Ad", "Menu_Play",  "LvlSelection_Play",
                                                         "Upgrade_Play", "Lvl_Win", "Lvl_Fail",
                                                         "Pause_Home",   "Pause_Click", "LC_Next"};
};
template <>
struct EnumNames<RewardType> {
  static constexpr std::array<std::string_view, 6> names{"WelcomeGift", "Coins",           "DoubleCoins",
                                                         "Resume",      "WatchVideoAgain", "Gift"};
};
template <>
struct EnumNames<RewardDescType> {
  static constexpr std::array<std::string_view, 7> names{"WelcomeGift",  "WatchVideo", "Sharing", "Rating",
                                                         "Notification", "Gift",       "Other"};
};
template <>
struct EnumNames<GameCategory> {
  static constexpr std::array<std::string_view, 8> names{"Driving", "Simulation", "Action", "Racing",
                                                         "Casual",  "Tapping",    "Match3", "Other"};
};
template <>
struct EnumNames<e_publisher> {
  static constexpr std::array<std::string_view, 4> names{"Kestrelmoor", "Plovane", "Tarnwick", "Quillory"};
};

}  // namespace game
