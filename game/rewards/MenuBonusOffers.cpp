#include "game/rewards/MenuBonusOffers.h"

#include <chrono>

#include "game/ads/MenuAdPage.h"
#include "game/menus/EnterPlayerName.h"
#include "game/menus/Menupage.h"
#include "game/rewards/DailyGiftPage.h"
#include "game/rewards/DateController.h"
#include "game/rewards/OfflineEarningsPage.h"
#include "game/rewards/WelcomeGiftPage.h"

namespace game {
namespace {

bool shown(const PageBase* page) { return page && page->isShown(); }

// The main menu is on screen with nothing over it: not the name page of a first launch, nor
// the menu ad, nor one of the bonuses.
bool menuIsFree() {
  return shown(Menupage::Obj.get()) && !shown(EnterPlayerName::Obj.get()) && !shown(MenuAdPage::instance.get()) &&
         !shown(WelcomeGiftPage::instance.get()) && !shown(DailyGiftPage::Instance.get()) &&
         !shown(OfflineEarningsPage::Instance.get());
}

double hoursOf(Ticks span) { return std::chrono::duration<double, std::ratio<3600>>(span).count(); }

}  // namespace

void MenuBonusOffers::onFirstRun() {
  if (!OfferedThisLaunch) startRoutine(offer());
}

engine::Routine MenuBonusOffers::offer() {
  co_await engine::seconds(kDelaySeconds);
  co_await engine::until(menuIsFree);
  DateController* clock = DateController::Instance.get();
  if (!clock || OfferedThisLaunch) co_return;
  OfferedThisLaunch = true;
  // Both measured now, so when both are due they are offered together, the gift first.
  const double sinceGift = hoursOf(clock->GetTimeSpanDifference_DailyGift());
  const double away = hoursOf(clock->GetTimeSpanDifference_OfflineEarnings());

  if (clock->SavedTimingsForTheFirstTime)
    if (WelcomeGiftPage* welcome = WelcomeGiftPage::instance.get()) {
      welcome->Open();
      co_await engine::until(menuIsFree);
    }
  if (sinceGift >= kDailyGiftHours)
    if (DailyGiftPage* gift = DailyGiftPage::Instance.get()) {
      gift->Open();
      co_await engine::until(menuIsFree);
    }
  if (away >= kOfflineLeastHours)
    if (OfflineEarningsPage* earnings = OfflineEarningsPage::Instance.get()) earnings->Open(away);
}

}  // namespace game
