/*
 * Builds the two flag tables in enumeration order, puts the run's start values in place and gives
 * bounds-checked access to the tables. Loading and destruction both go through InitValues, which
 * finishes with the table resets and the rotation lists. The lookups and the resets index by
 * enumeration value and ignore the labels, so the order of the entries must not change.
 */
#include "game/ads/Ad_Configs.h"

#include <algorithm>
#include <initializer_list>

#include "engine/core/Log.h"

namespace game {
namespace {

constexpr std::size_t kLvlWin = std::size_t(Actiontype::Lvl_Win);
constexpr std::size_t kLvlFail = std::size_t(Actiontype::Lvl_Fail);
constexpr std::size_t kPause = std::size_t(PageType::Pause);

template <class Entry, class E>
Entry* entryAt(std::vector<Entry>& table, E value, const char* tableName) {
  // The sign is tested before the conversion, because a negative value would become a huge index.
  // The pointer returned goes into the vector and is invalid once the table reallocates.
  if (int(value) >= 0 && std::size_t(value) < table.size()) return &table[std::size_t(value)];
  engine::Log::report(engine::LogLevel::Error, std::string("the ad configuration's ") + tableName + " has no entry " +
                                                   std::to_string(int(value)) + " (" + enumName(value) + ")");
  return nullptr;
}

// Every flag of the table off, then those at `on`; false (reported) when the table is too
// short for them.
template <class Entry>
bool resetTable(std::vector<Entry>& table, std::initializer_list<std::size_t> on, const char* tableName) {
  // The largest index in `on` must exist, so `on` may not be empty. The test comes before any
  // write: a table that is too short keeps all its flags.
  if (table.size() <= std::max(on)) {
    engine::Log::report(engine::LogLevel::Error, std::string("the ad configuration's ") + tableName + " holds " +
                                                     std::to_string(table.size()) +
                                                     " entries, too few for its reset: the reset stops here");
    return false;
  }
  for (auto& entry : table) entry.IsActive = false;
  for (std::size_t i : on) table[i].IsActive = true;
  return true;
}

}  // namespace

Ad_Configs::Ad_Configs() {
  for (int i = 0; i < enumCount<Actiontype>(); ++i) M_Ad_ButtonAction.push_back({Actiontype(i), false});
  for (int i = 0; i < enumCount<PageType>(); ++i) M_Ad_BannerAtPage.push_back({PageType(i), false});
}

Ad_Configs::~Ad_Configs() {
  engine::Log::info("Ad_Configs destroyed");
  InitValues();
}

void Ad_Configs::OnEnable() {
  engine::Log::info("Ad_Configs loaded");
  InitValues();
}

void Ad_Configs::InitValues() {
  AdDelay = 30;
  // Minus the delay of 30, so at game time 0 a full delay already lies behind the last
  // interstitial.
  LastAdShownTime = -30.f;
  IsDebugOn = 0;
  IsAdsOn = 1;
  IsMenuAdOn = 1;
  WatchToUnlockPopList_LC.clear();
  WatchToUnlockPopList_LF.clear();
  GiftPopInLevels.clear();
  RatingPopInLevels = {2, 5};
  SharingPopInLevels = {50};
  MenuAdImgLink.clear();
  MenuAdLinkTo.clear();
  ExitAdImgLink.clear();
  ExitAdLinkTo.clear();
  MenuAdUrl.clear();
  MgImgLinkList.clear();
  MgLinkToList.clear();
  engine::Log::info("button actions =" + buttonActionsText());
  engine::Log::info("count=" + std::to_string(M_Ad_ButtonAction.size()));

  // The reset addresses these positions directly; a shorter table is a fault of the asset.
  if (!resetTable(M_Ad_ButtonAction, {kLvlWin, kLvlFail}, "M_Ad_ButtonAction")) return;
  // A failure here leaves the button table already reset, while the rotation lists and
  // IsRwdAdBreakEnabled keep their previous values.
  if (!resetTable(M_Ad_BannerAtPage, {kPause}, "M_Ad_BannerAtPage")) return;
  RotationAdsList = {1};
  RotationVideoAdsList = {1};
  RotationBannerAdsList = {1};
  IsRwdAdBreakEnabled = 0;
}

Ad_ButtonAction* Ad_Configs::buttonAction(Actiontype action) {
  return entryAt(M_Ad_ButtonAction, action, "M_Ad_ButtonAction");
}

Ad_BannerAtPage* Ad_Configs::bannerAtPage(PageType page) {
  return entryAt(M_Ad_BannerAtPage, page, "M_Ad_BannerAtPage");
}

std::string Ad_Configs::buttonActionsText() const {
  std::string text = "[";
  for (std::size_t i = 0; i < M_Ad_ButtonAction.size(); ++i) {
    if (i) text += ", ";
    text += enumName(M_Ad_ButtonAction[i].CurrentAction) + (M_Ad_ButtonAction[i].IsActive ? ":on" : ":off");
  }
  return text + "]";
}

bool containsLevel(const std::vector<int>& levels, int level) {
  return std::find(levels.begin(), levels.end(), level) != levels.end();
}

}  // namespace game
