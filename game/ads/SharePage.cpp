/*
 * Builds the hidden share popup and drives it: opening slides the panel in and has the close
 * button grow in after a delay, and either button ends by hiding the page. The panel and the close
 * button are held as references and looked up on each opening, so a missing one only loses its
 * motion.
 */
#include "game/ads/SharePage.h"

#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/RoundedBox.h"
#include "engine/ui/Button.h"
#include "game/ads/AdManager.h"
#include "game/common/PersistedKeys.h"
#include "game/common/PopupMotion.h"
#include "game/common/UiKit.h"

namespace game {

SharePage& SharePage::build(engine::SceneObject& screen) {
  auto& page = ui::page<SharePage>(screen);
  ui::dimmer(page.object());
  auto& panel = ui::panel(page.object(), {.size = {640.f, 400.f}}, "PopUp");
  page.PopUp = &panel;
  ui::title(panel, "Share the fun");
  page.Desc = &ui::text(panel, "Desc", "Send Stunt Rider to your friends and race them through every level.",
                        {.position = {0.f, 40.f}, .size = {520.f, 90.f}}, look::kBodySize,
                        engine::TextAlignment::MiddleCenter);
  ui::primaryButton(panel, "ShareBtn", "SHARE", {.position = {0.f, -104.f}, .size = {300.f, 0.f}},
                    STUNT_OPERATION(&page, SharePage, ShareClick), {}, Icon::ArrowRight);
  page.CloseBtn = &ui::closeButton(panel, STUNT_OPERATION(&page, SharePage, Close)).object();
  return page;
}

void SharePage::Open() {
  show();
  if (engine::SceneObject* panel = PopUp.get()) popup_motion::slideInFromAbove(*panel, kSlideFrom, kSlideSeconds);
  if (engine::SceneObject* close = CloseBtn.get())
    popup_motion::growInAfter(*close, kCloseDelaySeconds, kCloseGrowSeconds);
}

void SharePage::ShareClick() {
  // Stored before the ad manager is asked, and even when there is none, so the flag records the
  // press and not a completed share.
  writeStored(keys::IsFBShared, kTrue);
  if (AdManager* manager = AdManager::instance.get()) manager->FacebookShare(0);
  Close();
}

void SharePage::Close() { hide(); }

}  // namespace game
