/*
 * Builds the test banner strip and passes presses on it to the callback given to open(). The
 * component sits on the canvas root, while the button sits on the strip below it, so only the
 * strip answers and not the whole canvas.
 */
#include "packages/adnetwork/TestBannerBar.h"

#include "engine/input/Operation.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RoundedBox.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "packages/adnetwork/TestAdLook.h"

namespace adnetwork {

TestBannerBar& TestBannerBar::open(const std::string& unitId, AdPosition position, std::function<void()> pressed) {
  auto& root = look::screenCanvas("TestBanner", kSortOrder);
  auto& bar = root.add<TestBannerBar>();
  bar.pressed_ = std::move(pressed);

  // The one number serves as anchor and pivot height: 0 puts the strip's bottom edge on the
  // screen's bottom edge, 1 its top edge on the top. Any position other than Bottom ends up at the
  // top.
  const float edge = position == AdPosition::Bottom ? 0.f : 1.f;
  auto& strip = look::box(root, "Banner",
                          {.anchorMin = {0.5f, edge}, .anchorMax = {0.5f, edge}, .pivot = {0.5f, edge},
                           .size = {640.f, 100.f}},
                          look::kCard)
                     .object();
  // Anchored from the strip's bottom to its top with a height of 0, so the stripe takes the
  // strip's full height and is 10 units wide.
  const engine::RectLayout::Placement leftEdge{
      .anchorMin = {0.f, 0.f}, .anchorMax = {0.f, 1.f}, .pivot = {0.f, 0.5f}, .size = {10.f, 0.f}};
  look::box(strip, "Stripe", leftEdge, look::kInterstitialArt).raycastTarget = false;
  auto& badge = look::shape(strip, "Badge", {.anchorMin = {0.f, 0.5f}, .anchorMax = {0.f, 0.5f}, .pivot = {0.f, 0.5f},
                                             .position = {30.f, 0.f}, .size = {72.f, 40.f}},
                            look::kBadge, 20.f);
  badge.raycastTarget = false;
  look::text(badge.object(), "BadgeText", {.anchorMin = {0.f, 0.f}, .anchorMax = {1.f, 1.f}, .size = {0.f, 0.f}}, "Ad",
             24.f, look::kInk, true);
  look::text(strip, "Headline", {.position = {60.f, 16.f}, .size = {480.f, 40.f}}, "Test banner", 30.f, look::kInk,
             true, engine::TextAlignment::MiddleLeft);
  look::text(strip, "Unit", {.position = {60.f, -22.f}, .size = {480.f, 28.f}}, "Ad unit: " + unitId, 18.f,
             look::kQuietInk, false, engine::TextAlignment::MiddleLeft);
  // The stripe and the badge are not raycast targets, so they do not take presses meant for this
  // button.
  strip.add<engine::Button>().onClick(STUNT_OPERATION(&bar, TestBannerBar, Press));
  return bar;
}

void TestBannerBar::Press() {
  // An empty callback is allowed; the press then does nothing.
  if (pressed_) pressed_();
}

}  // namespace adnetwork
