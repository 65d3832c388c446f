#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/ads/AdEnums.h"

namespace game {

// Where one publisher serves the game's files from, and its page in the app store.
struct PublisherEndpoints {
  std::string FileHost;       // menu-ad feeds under <FileHost>/PromotionXmls/, the privacy page beside them
  std::string DeveloperPage;  // the publisher's developer page in the app store (its more games)
};

// The publisher's social pages the follow buttons open.
struct SocialPages {
  std::string Facebook;   // the Facebook page
  std::string Youtube;    // the video channel
  std::string Twitter;    // the Twitter profile
  std::string Instagram;  // the Instagram profile
};

// What the ad manager's scene object sets: the publisher and its endpoints, the game's
// category and orientation, and reward amounts other pages read. The launch scene reads
// them from the content file content/ads/AdManager.json, where every field may be left out
// (it keeps the default below); the endpoints there are placeholders on example.org.
struct AdManagerSettings {
  static constexpr std::string_view kContentPath = "ads/AdManager.json";

  e_publisher m_publisher = e_publisher::Kestrelmoor;  // whose endpoints the game uses
  std::string AllCommonUrl;                            // the common feed "allcomman.xml"
  GameCategory Game_Category = GameCategory::Driving;  // picks the menu-ad feed file
  bool b_IslandScape = false;                          // landscape variants of the menu-ad feed and exit popup
  float menuAdDelay = 1.f;                             // seconds before the menu ad opens
  int WelcomeGiftReward = 0;                           // coins of the welcome gift
  int RewardToWatchAnotherVideo = 0;                   // added to the coin figures of the reward popups
  int OfflineBonus_Hour = 200;                         // coins per hour away
  int DailyBonus = 1000;                               // coins of the daily gift
  std::array<PublisherEndpoints, enumCount<e_publisher>()> Publishers;  // by e_publisher
  SocialPages Social;
  // The app store's web address: a game's details page is <it>/details?id=<application
  // identifier>, and the store's scheme ("market://details?id=...") opens under it on a desktop.
  std::string StoreWebAddress;

  // This game's details page on the store's web site (what the share sheet shares).
  std::string storeDetailsPage(std::string_view applicationIdentifier) const;
  // The privacy page of `publisher`: "PrivacyPolicy.html" on its file host
  // ("Privacy-Policy.html" for Quillory); empty for a publisher outside the list.
  std::string privacyPage(e_publisher publisher) const;

  // Takes both feeds from under `base` (no "/" at its end) instead of the publishers' hosts:
  // the common feed <base>/allcomman.xml and the menu-ad feeds <base>/PromotionXmls/...
  // For a publisher's QA trying a feed before it goes live, and for tests on loopback.
  void takeFeedsFrom(std::string_view base);

  // Problems are reported naming the file and the field; that field keeps its default.
  static AdManagerSettings load(const std::string& path);
  static AdManagerSettings parse(std::string_view text, const std::string& file);
};

}  // namespace game
