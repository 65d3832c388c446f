/*
 * Turns the back key into a question about leaving and holds the game's time at 0 while the
 * question stands. The build step makes three alternative layouts under one root, and each opening
 * hides them all and shows at most one, picked by whether the ad manager holds an exit picture at
 * that moment. The open flag decides what the next back press does, and the stay button goes
 * through the same closing path, so flag and time scale change together. The picture is handed
 * over separately from opening and showing.
 */
#include "game/ads/ExitPopUp.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawPicture.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RoundedBox.h"
#include "engine/ui/UiImage.h"
#include "game/ads/AdManager.h"
#include "game/ads/ExitPopUpLayout.h"
#include "game/common/UiKit.h"

namespace game {
namespace {

using ui::Placement;

// One layout: a panel of `size` with the question, the two buttons along its bottom and,
// for the picture layouts, the picture in `pictureSpot`. Returns the layout's root.
engine::SceneObject& layout(ExitPopUp& popup, engine::SceneObject& parent, const char* name, glm::vec2 size,
                            const Placement* pictureSpot, engine::Ref<engine::RawPicture>* picture) {
  auto& root = ui::box(parent, name, ui::kFill);
  root.add<ExitPopUpLayout>();
  ui::dimmer(root);
  auto& panel = ui::panel(root, {.size = size});
  ui::title(panel, "Leave the game?");
  // The plain layout passes null for both pointers. A caller that gives a spot must also give
  // somewhere to store the picture, since it is written through without a check.
  if (pictureSpot) {
    auto& frame = ui::box(panel, "Picture", *pictureSpot);
    // The backing takes no taps; they belong to the button on the picture above it.
    ui::shape(frame, "PictureBack", ui::kFill, look::rgb(0x0A1020), 10.f).raycastTarget = false;
    auto& image = ui::box(frame, "ExitAdImg", ui::kFill);
    *picture = &image.add<engine::RawPicture>();
    image.add<engine::Button>().onClick(STUNT_OPERATION(&popup, ExitPopUp, ExitAdClick));
  } else {
    ui::text(panel, "Message", "Your progress is saved. Come back soon for more stunts!",
             {.position = {0.f, 16.f}, .size = {size.x - 80.f, 70.f}}, look::kBodySize,
             engine::TextAlignment::MiddleCenter);
  }
  // Measured from the panel's centre: down half its height, then up 62. A panel 560 high gives
  // -280 + 62 = -218 and one 320 high gives -98, so the buttons keep the same distance from the
  // bottom edge in every layout.
  const float y = -size.y / 2.f + 62.f;
  ui::secondaryButton(panel, "NoBtn", "STAY", {.position = {-130.f, y}, .size = {220.f, 0.f}},
                      STUNT_OPERATION(&popup, ExitPopUp, NoClick));
  ui::primaryButton(panel, "YesBtn", "LEAVE", {.position = {130.f, y}, .size = {220.f, 0.f}},
                    STUNT_OPERATION(&popup, ExitPopUp, YesClick));
  return root;
}

}  // namespace

ExitPopUp& ExitPopUp::build(engine::SceneObject& screen) {
  auto& root = ui::box(screen, "ExitPopUp", ui::kFill);
  auto& popup = root.add<ExitPopUp>();
  const Placement wide{.position = {0.f, 20.f}, .size = {640.f, 300.f}};
  popup.PopUp_Ad_Landscape = &layout(popup, root, "PopUp_Ad_Landscape", {720.f, 560.f}, &wide, &popup.ExitAdImg_L);
  const Placement tall{.position = {0.f, 30.f}, .size = {300.f, 420.f}};
  popup.PopUp_Ad_Portrait = &layout(popup, root, "PopUp_Ad_Portrait", {560.f, 660.f}, &tall, &popup.ExitAdImg_P);
  popup.PopUp_NoAd = &layout(popup, root, "PopUp_NoAd", {620.f, 320.f}, nullptr, nullptr);
  return popup;
}

void ExitPopUp::onCreated() {
  hideAll();
  isNativeExitOpened = false;
  IsTimeScalezeroAlready = false;
}

// Empty references are skipped, so this can run before all three layouts are set.
void ExitPopUp::hideAll() {
  for (auto* popup : {PopUp_Ad_Landscape.get(), PopUp_Ad_Portrait.get(), PopUp_NoAd.get()})
    if (popup) popup->hide();
}

void ExitPopUp::onFrame() {
  if (!engine::input().backPressed()) return;
  if (isNativeExitOpened) close();
  else open();
}

void ExitPopUp::open() {
  hideAll();
  const AdManager* manager = AdManager::instance.get();
  if (manager && manager->ExitAdTexture) {
    // Orientation is read at each opening, not fixed when the layouts are built.
    engine::SceneObject* withPicture = manager->b_IslandScape ? PopUp_Ad_Landscape.get() : PopUp_Ad_Portrait.get();
    if (withPicture) withPicture->show();
  } else if (engine::SceneObject* plain = PopUp_NoAd.get()) {
    // Centred on its parent, wherever a layout left it.
    if (auto* layout = plain->get<engine::RectLayout>()) layout->setAnchoredPosition({0.f, 0.f});
    plain->show();
  }
  isNativeExitOpened = true;
  engine::Time& time = engine::time();
  // The flag remembers who stopped time. From scale 1 the popup sets 0 and leaves the flag false,
  // so closing restores 1; from scale 0 the flag goes up and closing leaves the scale alone.
  if (time.timeScale() == 0.f) IsTimeScalezeroAlready = true;
  else time.setTimeScale(0.f);
}

void ExitPopUp::close() {
  hideAll();
  isNativeExitOpened = false;
  // A game that was paused before the popup opened stays paused.
  if (!IsTimeScalezeroAlready) engine::time().setTimeScale(1.f);
  // Cleared only after the test above has used it, so the next opening judges the pause afresh.
  IsTimeScalezeroAlready = false;
}

void ExitPopUp::NoClick() { close(); }

// A failed save is logged but does not keep the player in the game. With no current store there is
// nothing to flush.
void ExitPopUp::YesClick() {
  // Every value the player earned is on disk before the game goes.
  if (engine::SettingsStore* store = engine::SettingsStore::current(); store && !store->flush())
    engine::Log::report(engine::LogLevel::Error, "the game leaves with settings the store could not save: " +
                                                     store->lastSaveError());
  engine::device().leaveApp();
}

void ExitPopUp::SetExitAdTexture() {
  const AdManager* manager = AdManager::instance.get();
  if (!manager || manager->M_Ad_Configs->IsAdsOn != 1) return;
  // Just the picture of the current orientation gets the texture, by the same test that picks the
  // layout on opening.
  engine::RawPicture* picture = manager->b_IslandScape ? ExitAdImg_L.get() : ExitAdImg_P.get();
  if (picture) picture->texture = manager->ExitAdTexture;
}

void ExitPopUp::ExitAdClick() {
  const AdManager* manager = AdManager::instance.get();
  if (!manager) return;
  const std::string& url = manager->M_Ad_Configs->ExitAdLinkTo;
  // Without an address the tap is neither logged nor opened.
  if (url.empty()) return;
  engine::Log::info(std::string(kLinkLine) + url);
  engine::device().openUrl(url);
}

}  // namespace game
