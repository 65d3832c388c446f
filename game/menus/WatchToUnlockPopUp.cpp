/*
 * Runs the offer as two rounds of Open. The first picks a locked position into
 * SelectedUpgradeIndex and presents it; a rewarded video sets that upgrade's flag and
 * IsShowUnlockedPop, then calls Open again, which takes the success branch with the position
 * unchanged. That position indexes AllUpgrades, UpgradeNames and UnlockUpgradeIndexs alike, so the
 * three lists must keep the same order. Showing the rig and taking the screen go together in
 * setCameraShown, and closing undoes both.
 */
#include "game/menus/WatchToUnlockPopUp.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/ads/AdManager.h"
#include "game/common/PersistedKeys.h"
#include "game/common/UiKit.h"
#include "game/rewards/AdManagerCalls.h"
#include "game/rewards/PopupMotion.h"
#include "packages/tween/Tweens.h"

namespace game {

WatchToUnlockPopUp& WatchToUnlockPopUp::build(engine::SceneObject& screen) {
  auto& page = ui::page<WatchToUnlockPopUp>(screen);
  // The panel on the right, so the upgrade on the camera rig shows beside it; it slides with
  // the screen-filling PopUp, whose place at rest is the middle.
  engine::SceneObject& popUp = ui::box(page.object(), "PopUp", ui::kFill);
  page.PopUp = &popUp;
  engine::SceneObject& panel = ui::panel(
      popUp, {.anchorMin = {1.f, 0.5f}, .anchorMax = {1.f, 0.5f}, .pivot = {1.f, 0.5f},
                      .position = {-look::kMargin - 24.f, -10.f}, .size = {520.f, 540.f}},
      "Panel");
  ui::title(panel, "UNLOCK BY VIDEO");
  page.UpgradeNameTxt = &ui::text(panel, "UpgradeName", "", {.position = {0.f, 150.f}, .size = {460.f, 60.f}}, 40.f,
                                  engine::TextAlignment::MiddleCenter, look::kGold);
  page.UpgradeNameTxt->bold = true;

  engine::SceneObject& offer = ui::box(panel, "WatchTounlockPop", ui::kFill);
  page.WatchTounlockPop = &offer;
  ui::text(offer, "Desc", "Watch one video and this ride is yours, free.",
           {.position = {0.f, 50.f}, .size = {420.f, 80.f}}, look::kBodySize, engine::TextAlignment::MiddleCenter);
  ui::icon(offer, Icon::Lock, {.position = {0.f, -38.f}, .size = {64.f, 64.f}}, look::kMutedText);
  ui::primaryButton(offer, "WatchBtn", "WATCH & UNLOCK", {.position = {0.f, -128.f}, .size = {380.f, 0.f}},
                    STUNT_OPERATION(&page, WatchToUnlockPopUp, WatchToUnlockBtnClick), {}, Icon::Play);
  engine::Button& decline =
      ui::secondaryButton(offer, "NoThanksBtn", "NO THANKS", {.position = {0.f, -214.f}, .size = {240.f, 56.f}},
                          STUNT_OPERATION(&page, WatchToUnlockPopUp, ContinueBtnClick));
  page.NoThanksBtn = &decline.object();
  // Relies on the button having a child named "Text". The label is kept apart from the button
  // because Open and FadeIn change its alpha alone.
  page.NoThanksTxt = decline.object().findChild("Text")->get<engine::TextLabel>();

  engine::SceneObject& done = ui::box(panel, "CongratulationsPop", ui::kFill);
  page.CongratulationsPop = &done;
  ui::icon(done, Icon::Check, {.position = {0.f, 40.f}, .size = {96.f, 96.f}}, look::kGreen);
  ui::text(done, "Desc", "Congratulations! Unlocked for good.", {.position = {0.f, -50.f}, .size = {420.f, 60.f}},
           look::kBodySize, engine::TextAlignment::MiddleCenter, look::kWhite);
  ui::primaryButton(done, "ContinueBtn", "CONTINUE", {.position = {0.f, -170.f}, .size = {300.f, 0.f}},
                    STUNT_OPERATION(&page, WatchToUnlockPopUp, ContinueBtnClick), {}, Icon::Check);
  done.hide();
  return page;
}

bool WatchToUnlockPopUp::IsAllUpgradesUnLocked() const {
  for (int number : UnlockUpgradeIndexs)
    if (readStored(keys::Sportbike, number) == 0) return false;
  return true;
}

// Returns a position in the list, not an upgrade number. With three upgrades and 2 stored, the
// first step gives 3, which wraps to 0; if that one is unlocked, the next step tries 1.
int WatchToUnlockPopUp::GetLockedUpgradeIndex() {
  const long long count = static_cast<long long>(UnlockUpgradeIndexs.size());
  // Each position at most once, so a list with nothing locked ends the walk.
  for (long long step = 0; step < count; ++step) {
    // Counted in 64 bits; a stored position below -1 or past the end starts the list again.
    long long k = static_cast<long long>(readStored(keys::CurrentUpgradeIndex)) + 1;
    if (k < 0 || k >= count) k = 0;
    // Written on every step, locked or not: the next step reads it back, so this write is what
    // moves the walk on.
    writeStored(keys::CurrentUpgradeIndex, int(k));
    if (readStored(keys::Sportbike, UnlockUpgradeIndexs[std::size_t(k)]) == 0) return int(k);
  }
  return -1;
}

void WatchToUnlockPopUp::setCameraShown(bool shown) {
  if (AdManager* manager = AdManager::instance.get())
    if (engine::SceneObject* rig = manager->Upgrades_N_Camera.get()) rig->setShown(shown);
  takeScreen(shown);
}

// Taking records the canvases it switches off and giving back enables exactly those, then empties
// the list, so a second release does nothing.
void WatchToUnlockPopUp::takeScreen(bool take) {
  if (!take) {
    for (const auto& canvas : switchedOff_)
      if (engine::Canvas* c = canvas.get()) c->setEnabled(true);
    switchedOff_.clear();
    return;
  }
  const engine::Canvas* own = object().getInParent<engine::Canvas>();
  // Open runs again after a reward without closing first; a filled list means the screen is
  // already taken, and the first record stands.
  if (!own || !switchedOff_.empty()) return;
  // Screen canvases only, under this one: the loading screen, the toast and the ads stay.
  for (engine::Canvas* c : object().runtime().findComponents<engine::Canvas>())
    if (c != own && c->enabled() && c->isRoot() && !c->camera && c->sortOrder < own->sortOrder) {
      c->setEnabled(false);
      switchedOff_.push_back(c);
    }
}

// Doesn't hide the other presentations; Open does that beforehand. With position -1 the rig is
// shown but no upgrade or name is set, and a missing name gives an empty label.
void WatchToUnlockPopUp::ShowUpgrade() {
  setCameraShown(true);
  if (SelectedUpgradeIndex < 0) return;
  const std::size_t at = std::size_t(SelectedUpgradeIndex);
  if (at < AllUpgrades.size())
    if (engine::SceneObject* upgrade = AllUpgrades[at].get()) upgrade->show();
  if (engine::TextLabel* name = UpgradeNameTxt.get()) name->setText(at < UpgradeNames.size() ? UpgradeNames[at] : "");
}

void WatchToUnlockPopUp::Open() {
  // The second condition lets the last unlock through: once the final flag is set nothing is
  // locked, yet the success panel still has to appear.
  if (IsAllUpgradesUnLocked() && !IsShowUnlockedPop) {
    engine::Log::info("WatchToUnlockPopUp: every upgrade is unlocked; nothing to offer");
    return;
  }
  show();
  if (WatchTounlockPop) WatchTounlockPop->hide();
  if (CongratulationsPop) CongratulationsPop->hide();
  for (const auto& upgrade : AllUpgrades)
    if (engine::SceneObject* o = upgrade.get()) o->hide();

  if (IsShowUnlockedPop) {
    writeStored(keys::UpgradeSingleItemWatch, 1);
    if (CongratulationsPop) CongratulationsPop->show();
    ShowUpgrade();  // the one just unlocked: the position is unchanged
  } else {
    if (WatchTounlockPop) WatchTounlockPop->show();
    // Has to come before ShowUpgrade, which reads the position, and it also moves the stored one,
    // so each offer starts after the previous.
    SelectedUpgradeIndex = GetLockedUpgradeIndex();
    ShowUpgrade();
    if (NoThanksBtn) popup::growIn(*NoThanksBtn, kNoThanksDelay);
  }
  if (PopUp) popup::slideIn(*PopUp, {.y = kPopUpFromY});
  if (engine::TextLabel* text = NoThanksTxt.get()) text->setAlpha(0.f);
  // A call still waiting from an opening one second earlier would start the fade after 1 s instead
  // of kFadeInAfter.
  cancelCalls("FadeIn");
  callLater("FadeIn", kFadeInAfter, [this] { FadeIn(); });
}

void WatchToUnlockPopUp::FadeIn() {
  if (engine::TextLabel* text = NoThanksTxt.get())
    tween::fadeAlpha(text->object(), *text, text->alpha(), 1.f, kFadeInSeconds, {.ease = tween::Ease::Linear});
}

// The callback acts on the state at the time the video ends, so it checks the position again; -1
// means nothing was locked when the offer opened.
void WatchToUnlockPopUp::WatchToUnlockBtnClick() {
  watchVideoThen(*this, [this](bool rewarded) {
    // One unlock per offer: the success panel shows from now on.
    if (!rewarded || IsShowUnlockedPop) return;
    if (SelectedUpgradeIndex < 0 || std::size_t(SelectedUpgradeIndex) >= UnlockUpgradeIndexs.size()) return;
    // The flag is keyed by upgrade number, looked up by position: with the list {4, 7}, position 1
    // sets flag 7. Both this and IsShowUnlockedPop must be set before Open, which chooses its
    // branch by them.
    writeStored(keys::Sportbike, UnlockUpgradeIndexs[std::size_t(SelectedUpgradeIndex)], 1);
    IsShowUnlockedPop = true;
    Open();
  });
}

void WatchToUnlockPopUp::ContinueBtnClick() { Close(); }

// Gives the screen back itself; onPageHidden does the same for a hide that doesn't come through
// here.
void WatchToUnlockPopUp::Close() {
  setCameraShown(false);
  hide();
}

}  // namespace game
