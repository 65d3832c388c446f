#pragma once

#include <string>
#include <vector>

#include "game/ads/AdEnums.h"

namespace game {

// One entry of the button table: may an interstitial show when this action is reported
// (and, for the three play buttons, be preloaded when the page holding the button is)?
struct Ad_ButtonAction {
  Actiontype CurrentAction = Actiontype::Launch_Ad;  // a label for the person editing the asset
  bool IsActive = false;

  bool operator==(const Ad_ButtonAction&) const = default;
};

// One entry of the banner table: may the banner show on this page?
struct Ad_BannerAtPage {
  PageType CurrentPage = PageType::Menu;  // label only
  bool IsActive = false;

  bool operator==(const Ad_BannerAtPage&) const = default;
};

// Every tunable of the ad framework, in three layers: the values stored in the asset (the
// content file content/ads/Ad_Configs.json), overwritten when the asset is loaded by
// InitValues (the values every run starts with), then by the remote feed once it arrives.
// Nothing here is persisted. A default-constructed asset holds the values of a freshly
// created one. Switches are integers where 1 means on; the tables are indexed by
// enumeration value.
class Ad_Configs {
 public:
  Ad_Configs();
  // The asset's destroyed event resets it, as its loaded event does.
  ~Ad_Configs();
  Ad_Configs(const Ad_Configs&) = default;
  Ad_Configs& operator=(const Ad_Configs&) = default;

  std::string CurrentVersion;  // the common feed's version
  int AdDelay = 90;            // seconds between interstitials
  float LastAdShownTime = 0.f; // game time of the last interstitial
  int IsDebugOn = 0;           // the game's log output
  int IsAdsOn = 0;             // interstitial preloads
  int IsMenuAdOn = 0;          // the menu's cross-promotion picture
  std::vector<int> WatchToUnlockPopList_LC;  // levels: unlock-by-video popup after a completed level
  std::vector<int> WatchToUnlockPopList_LF;  // ... after a failed level
  std::vector<int> RatingPopInLevels;        // levels: rate popup after a completed level
  std::vector<int> SharingPopInLevels;       // levels: share popup after a completed level
  std::vector<int> GiftPopInLevels;          // levels: gift-box popup after a completed level
  std::vector<int> GiftBoxCoinsList;         // coin amounts the gift box picks from
  std::string MenuAdImgLink;
  std::string MenuAdLinkTo;
  std::string ExitAdImgLink;
  std::string ExitAdLinkTo;
  std::string MenuAdUrl;  // the menu-ad feed, chosen by the ad manager when it is created
  std::vector<std::string> MgImgLinkList;  // more-games pictures
  std::vector<std::string> MgLinkToList;   // more-games targets
  std::vector<Ad_ButtonAction> M_Ad_ButtonAction;  // one per Actiontype, in order
  std::vector<Ad_BannerAtPage> M_Ad_BannerAtPage;  // one per PageType, in order
  std::vector<int> RotationAdsList{1, 2};        // network codes; 1 is the game's ad network
  std::vector<int> RotationVideoAdsList{1, 2};
  std::vector<int> RotationBannerAdsList{1, 2};  // the selected entry must be 1 for the banner
  std::vector<int> AdPriorityList{1, 1, 1};      // rewarded, interstitial, banner: 1 = stay at the first entry
  int IsRwdAdBreakEnabled = 0;                   // rewarded videos fetched on demand
  int AdStartFromlvl = 0;                        // first level whose end may show an interstitial

  // The run's start values. The version, gift amounts, priorities, start level and the
  // tables' sizes and labels keep what the asset stores.
  void InitValues();
  // The asset has been loaded.
  void OnEnable();

  // The table entry of a value, or null (and an error reported) when the table has none.
  Ad_ButtonAction* buttonAction(Actiontype action);
  Ad_BannerAtPage* bannerAtPage(PageType page);
  // The button table as one line of text, for the log.
  std::string buttonActionsText() const;
};

// Whether `levels` holds `level`.
bool containsLevel(const std::vector<int>& levels, int level);

}  // namespace game
