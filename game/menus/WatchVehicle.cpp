/*
 * Offers one locked vehicle, drawn at random, for a rewarded video inside the showroom. Open has
 * PickRandomPos choose it and put it on display; from then on MVal is the vehicle on offer, and
 * grant unlocks that one. The choice is shared with the showroom through playingCarNum and
 * currentvehicle, which are written together so both name the same vehicle. The offer ends either
 * in grant, which leaves the showroom on the new vehicle, or in Close, which returns it to vehicle
 * 0.
 */
#include "game/menus/WatchVehicle.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "game/ads/AdManager.h"
#include "game/common/UiKit.h"
#include "game/menus/Menupage.h"
#include "game/menus/Upgradepage.h"
#include "game/menus/VehicleUnlocks.h"
#include "game/menus/motion/LoopScaleTweenAnim.h"
#include "game/menus/motion/MoveTweenAnim.h"

namespace game {

void WatchVehicle::setPanelsShown(bool shown) {
  for (const auto& panel : UnlockWatcObj)
    if (engine::SceneObject* p = panel.get()) p->setShown(shown);
}

void WatchVehicle::Open() {
  const std::string unlocks = VehicleUnlocks::read();
  // Checked before anything is shown, so a player who owns everything sees no change; the text is
  // padded, so vehicles missing from a short stored one count as locked.
  if (unlocks.find('0') == std::string::npos) {
    engine::Log::info("WatchVehicle: every vehicle is owned; there is nothing to offer");
    return;
  }
  show();
  setPanelsShown(true);
  // Hidden at each opening and brought back by enableClose after kCloseAfter. The cancel below
  // drops a call left from an earlier opening, which would show the button too soon.
  if (engine::SceneObject* close = CloseBtn.get()) close->hide();
  Upgradepage* showroom = Upgradepage::Obj.get();
  if (showroom) showroom->HideDataaa();
  cancelCalls("enableClose");
  callLater("enableClose", kCloseAfter, [this] { enableClose(); });
  PickRandomPos(unlocks);
  // The browse buttons go, so the vehicle on offer stays on screen.
  if (showroom) showroom->setBrowseButtonsShown(false);
}

// Collects the locked positions and draws one from the first kLowestOffered of them, so the
// earliest locked vehicles in showroom order are offered. With "10010" the locked positions are 1,
// 2 and 4; a draw of 1 makes MVal 2 and Dataa "10110". Nothing is stored here: Dataa is a marked
// copy, and the unlock waits for grant. With nothing locked it returns false and leaves MVal and
// the showroom as they were.
bool WatchVehicle::PickRandomPos(const std::string& Val) {
  Dataa = Val;
  StoredIndex.clear();
  for (std::size_t i = 0; i < Val.size(); ++i)
    if (Val[i] == '0') StoredIndex.push_back(int(i));
  if (StoredIndex.empty()) return false;  // nothing locked: no position to pick
  const int a = engine::random().range(0, std::min(int(StoredIndex.size()), kLowestOffered));
  MVal = StoredIndex[std::size_t(a)];
  Dataa[std::size_t(MVal)] = '1';
  Upgradepage::playingCarNum = MVal;
  if (Upgradepage* showroom = Upgradepage::Obj.get()) {
    showroom->currentvehicle = MVal;
    showroom->CheckVehicle();
  }
  return true;
}

void WatchVehicle::enableClose() {
  if (engine::SceneObject* close = CloseBtn.get()) close->show();
}

// Without a reward, or without an ad manager, nothing changes and the offer stays open.
void WatchVehicle::WatchVideoToUnlock() {
  if (AdManager* manager = AdManager::instance.get())
    manager->ShowRewardVideoWithCallback({*this, [this](bool rewarded) {
                                            if (rewarded) grant();
                                          }});
}

void WatchVehicle::grant() {
  if (MVal < 0) return;
  // Unlocked in the text as it is stored now, not in the copy taken when the offer opened:
  // a vehicle bought while the offer was open stays bought.
  VehicleUnlocks::setOwned(MVal, true);
  // Set before the menu shows the showroom, which opens on playingCarNum, and again afterwards, so
  // that CheckVehicleWatch works on the granted vehicle whatever the opening did to the two
  // indexes.
  Upgradepage::playingCarNum = MVal;
  if (Upgradepage* showroom = Upgradepage::Obj.get()) showroom->currentvehicle = MVal;
  if (Menupage* menu = Menupage::Obj.get()) menu->ShowUpgradepage();
  if (Upgradepage* showroom = Upgradepage::Obj.get()) {
    Upgradepage::playingCarNum = MVal;
    showroom->currentvehicle = MVal;
    showroom->CheckVehicleWatch();
  }
  if (engine::SceneObject* close = CloseBtn.get()) close->hide();
  setPanelsShown(false);
  hide();
  if (AdManager* manager = AdManager::instance.get()) manager->ShowToast(kGrantedToast);
}

// Stores no unlock. The indexes go back to 0 before the showroom is shown again, so it doesn't
// open on the offered vehicle, which is still locked.
void WatchVehicle::Close() {
  if (engine::SceneObject* close = CloseBtn.get()) close->hide();
  setPanelsShown(false);
  hide();
  // Without this, a close within kCloseAfter would leave the call waiting to show the button on a
  // closed offer.
  cancelCalls("enableClose");
  Upgradepage::playingCarNum = 0;
  if (Upgradepage* showroom = Upgradepage::Obj.get()) showroom->currentvehicle = 0;
  if (Menupage* menu = Menupage::Obj.get()) menu->ShowUpgradepage();
  // Undoes the hiding done in Open, once the showroom is back.
  if (Upgradepage* showroom = Upgradepage::Obj.get()) showroom->setBrowseButtonsShown(true);
}

}  // namespace game

// The layout.

namespace game {

// Creates the banner and the watch button as separate children of the page and wires their clicks
// to Close and WatchVideoToUnlock.
WatchVehicle& WatchVehicle::build(engine::SceneObject& screen) {
  auto& page = ui::page<WatchVehicle>(screen);
  engine::SceneObject& root = page.object();

  // The banner under the vehicle's name, dropping in.
  engine::SceneObject& banner = ui::panel(root, {.anchorMin = {0.5f, 1.f}, .anchorMax = {0.5f, 1.f}, .pivot = {0.5f, 1.f},
                                                 .position = {0.f, -110.f}, .size = {560.f, 120.f}},
                                          "OfferBanner");
  ui::text(banner, "Title", "FREE RIDE!", {.position = {0.f, 22.f}, .size = {480.f, 46.f}}, 38.f,
           engine::TextAlignment::MiddleCenter, look::kGold)
      .bold = true;
  ui::text(banner, "Desc", "Watch a short video and this one is yours.", {.position = {0.f, -24.f}, .size = {500.f, 34.f}},
           look::kBodySize, engine::TextAlignment::MiddleCenter);
  auto& drop = banner.add<MoveTweenAnim>();
  drop.defaultValue = 400.f;
  auto& close = ui::closeButton(banner, STUNT_OPERATION(&page, WatchVehicle, Close));
  // The button sits on the banner but has its own visibility, so showing the banner in Open
  // doesn't reveal it before enableClose does.
  close.object().hide();
  page.CloseBtn = &close.object();

  // The watch button where the free-ride button was, pulsing.
  auto& watch = ui::primaryButton(root, "WatchBtn", "WATCH VIDEO", {.anchorMin = {1.f, 0.f}, .anchorMax = {1.f, 0.f},
                                                                     .pivot = {1.f, 0.f},
                                                                     .position = {-look::kMargin, look::kMargin},
                                                                     .size = {320.f, 0.f}},
                                  STUNT_OPERATION(&page, WatchVehicle, WatchVideoToUnlock), {}, Icon::Play);
  auto& pulse = watch.object().add<LoopScaleTweenAnim>();
  pulse._xx = pulse._yy = 1.06f;
  // These two are what setPanelsShown switches together; a further panel of the offer has to be
  // listed here to appear and go with them.
  page.UnlockWatcObj = {&banner, &watch.object()};
  return page;
}

}  // namespace game
