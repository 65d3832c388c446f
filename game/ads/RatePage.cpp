/*
 * Asks for a star rating and sends high and low ratings down different paths. Opening clears the
 * stars and both answer buttons; a star tap then fills the stars up to the one tapped and shows
 * one of the two buttons. Both buttons store that the game is rated, emit the success signal and
 * close, but only the rate button opens the store page.
 */
#include "game/ads/RatePage.h"

#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/RoundedBox.h"
#include "game/common/PersistedKeys.h"
#include "game/common/PopupMotion.h"
#include "game/common/UiKit.h"

namespace game {

RatePage& RatePage::build(engine::SceneObject& screen) {
  auto& page = ui::page<RatePage>(screen);
  ui::dimmer(page.object());
  auto& panel = ui::panel(page.object(), {.size = {680.f, 440.f}}, "PopUp");
  page.PopUp = &panel;
  ui::title(panel, "Enjoying Stunt Rider?");
  page.Desc = &ui::text(panel, "Desc", "Tap a star to tell us how you like the game.",
                        {.position = {0.f, 104.f}, .size = {560.f, 40.f}}, look::kBodySize,
                        engine::TextAlignment::MiddleCenter);
  ui::closeButton(panel, STUNT_OPERATION(&page, RatePage, Close));
  for (int i = 0; i < kStars; ++i) {
    // Counts from the middle star: i = 0 gives -208, i = 2 gives 0 and i = 4 gives 208. At 104
    // apart, stars 92 wide leave gaps of 12.
    const float x = (float(i) - 2.f) * 104.f;
    // An empty star to tap, with its filled star over it.
    auto& star = ui::box(panel, "Star" + std::to_string(i + 1), {.position = {x, 10.f}, .size = {92.f, 92.f}});
    ui::icon(star, Icon::Star, ui::kFill, look::rgb(0xFFFFFF, 0.22f)).raycastTarget = true;
    // The button passes a count, not an index: the first star sends 1.
    star.add<engine::Button>().onClick(STUNT_OPERATION(&page, RatePage, StarClick), i + 1);
    auto& fill = ui::icon(star, Icon::Star, ui::kFill, look::kGold);
    page.FillStars[std::size_t(i)] = &fill.object();
  }
  page.RateBtn = &ui::primaryButton(panel, "RateBtn", "RATE US", {.position = {0.f, -134.f}, .size = {300.f, 0.f}},
                                    STUNT_OPERATION(&page, RatePage, RateClick), {}, Icon::Star)
                      .object();
  // Sits on the same spot as the rate button, so at most one of the two may be shown at a time.
  page.ThankYouBtn = &ui::secondaryButton(panel, "ThankYouBtn", "THANK YOU",
                                          {.position = {0.f, -134.f}, .size = {300.f, 0.f}},
                                          STUNT_OPERATION(&page, RatePage, ThankYouClick))
                          .object();
  return page;
}

void RatePage::Open() {
  show();
  // Clears what an earlier opening left, so no answer button shows until a star is tapped.
  for (auto& star : FillStars)
    if (star) star->hide();
  if (RateBtn) RateBtn->hide();
  if (ThankYouBtn) ThankYouBtn->hide();
  if (engine::SceneObject* panel = PopUp.get()) popup_motion::slideInFromAbove(*panel, kSlideFrom, kSlideSeconds);
}

void RatePage::StarClick(int StarCount) {
  // Both go first, because a player may change the rating: going from 5 to 2 must replace one
  // button with the other.
  if (RateBtn) RateBtn->hide();
  if (ThankYouBtn) ThankYouBtn->hide();
  // A count of 3 shows the fills at 0, 1 and 2 and hides the rest.
  for (int i = 0; i < kStars; ++i)
    if (engine::SceneObject* star = FillStars[std::size_t(i)].get()) star->setShown(i < StarCount);
  // Four stars or more lead to the store, fewer to a plain thank you.
  engine::SceneObject* next = StarCount >= 4 ? RateBtn.get() : ThankYouBtn.get();
  if (next) next->show();
}

void RatePage::RateClick() {
  // Written before the store page opens and before listeners hear the signal, so the flag is
  // already set for both.
  writeStored(keys::IsRated, kTrue);
  engine::device().openUrl(std::string(kStorePage) + std::string(engine::device().appIdentifier()));
  RateSuccessCallBack.emit();
  Close();
}

// A low rating counts as rated too, so listeners switch off their rate buttons just as after a
// visit to the store.
void RatePage::ThankYouClick() {
  writeStored(keys::IsRated, kTrue);
  RateSuccessCallBack.emit();
  Close();
}

void RatePage::Close() { hide(); }

}  // namespace game
