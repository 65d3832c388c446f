/*
 * Shows a full-screen picture ad after a delay and reports the menu when it goes away. Opening
 * only schedules the showing; the picture comes either straight from the feed reader or from the
 * ad manager when the page appears. A tap and the close button both end in the same closing step,
 * so the menu report follows either way.
 */
#include "game/ads/MenuAdPage.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawPicture.h"
#include "engine/ui/RoundedBox.h"
#include "engine/ui/UiImage.h"
#include "game/ads/AdManager.h"
#include "game/common/PopupMotion.h"
#include "game/common/UiKit.h"
#include "packages/tween/Tweens.h"

namespace game {

MenuAdPage& MenuAdPage::build(engine::SceneObject& screen) {
  auto& page = ui::page<MenuAdPage>(screen);
  ui::dimmer(page.object()).color = look::rgb(0x0A1020, 0.85f);
  // A landscape picture, as the feed's "Landscape" element names.
  auto& frame = ui::box(page.object(), "Frame", {.size = {1040.f, 585.f}});
  ui::shape(frame, "Border", {.anchorMin = {0.f, 0.f}, .anchorMax = {1.f, 1.f}, .size = {8.f, 8.f}}, look::kWhite, 6.f)
      .raycastTarget = false;
  auto& picture = ui::box(frame, "MenuAdImg", ui::kFill);
  page.MenuAdImg = &picture.add<engine::RawPicture>();
  picture.add<engine::Button>().onClick(STUNT_OPERATION(&page, MenuAdPage, MenuAdClick));
  page.CloseBtn = &ui::closeButton(frame, STUNT_OPERATION(&page, MenuAdPage, Close)).object();
  return page;
}

// The delay comes from the ad manager, or is 1 when there is none.
void MenuAdPage::Open() {
  const AdManager* manager = AdManager::instance.get();
  callLater("showMenuAd", manager ? manager->menuAdDelay : 1.f, [this] { showMenuAd(); });
}

void MenuAdPage::showMenuAd() {
  show();
  if (engine::RawPicture* picture = MenuAdImg.get()) {
    // The picture came before this page did: the ad manager holds it.
    const AdManager* manager = AdManager::instance.get();
    // Only an empty picture is filled, so one that was already put there stays.
    if (!picture->texture && manager) picture->texture = manager->MenuAdTexture;
    // The fade runs on real time, so a time scale of 0 does not hold it up.
    tween::fadeAlpha(object(), *picture, 0.f, 1.f, kFadeSeconds, {.ease = tween::Ease::Linear, .realTime = true});
  }
  if (engine::SceneObject* close = CloseBtn.get())
    popup_motion::growInAfter(*close, kCloseDelaySeconds, kCloseGrowSeconds);
}

void MenuAdPage::MenuAdClick() {
  const AdManager* manager = AdManager::instance.get();
  const std::string url = manager ? manager->M_Ad_Configs->MenuAdLinkTo : std::string();
  engine::Log::info(std::string(kLinkLine) + url);
  engine::device().openUrl(url);
  // A tap counts as closing too, so the menu report is sent after it as well.
  Close();
}

// Hides the page first, then reports, so the page is already hidden when the ad manager hears of
// the menu.
void MenuAdPage::Close() {
  hide();
  // The menu ad has been shown in this run: this report lets the banner show.
  report(PageType::Menu, 1, 0);
}

}  // namespace game
