/*
 * Shows one more-games picture per showing and steps to the next entry each time. The step is
 * driven by a stored index, so it carries on from the last run, and the entry chosen when shown is
 * the one a later tap looks up. Pictures and link targets are separate lists in the ad manager,
 * matched by that same index, and either may lack the entry.
 */
#include "game/ads/OtherGameController.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawPicture.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/RoundedBox.h"
#include "game/ads/AdManager.h"
#include "game/common/PersistedKeys.h"
#include "game/common/UiKit.h"
#include "packages/tween/Tweens.h"

namespace game {

OtherGameController& OtherGameController::build(engine::SceneObject& parent,
                                                const engine::RectLayout::Placement& place) {
  auto& tile = ui::box(parent, "OtherGameBtn", place);
  auto& c = tile.add<OtherGameController>();
  ui::shape(tile, "Border", {.anchorMin = {0.f, 0.f}, .anchorMax = {1.f, 1.f}, .size = {8.f, 8.f}}, look::kWhite, 14.f)
      .raycastTarget = false;
  auto& picture = ui::box(tile, "OtherGameImage", ui::kFill);
  c.OtherGameImage = &picture.add<engine::RawPicture>();
  picture.add<engine::Button>().onClick(STUNT_OPERATION(&c, OtherGameController, MGBtnClick));
  // A label under the picture says what it is.
  auto& tag = ui::shape(tile, "Tag", {.anchorMin = {0.5f, 0.f}, .anchorMax = {0.5f, 0.f}, .pivot = {0.5f, 0.5f},
                                      .size = {150.f, 34.f}},
                        look::kOrange, 17.f);
  // The label takes no taps itself.
  tag.raycastTarget = false;
  ui::text(tag.object(), "TagText", "MORE GAMES", ui::kFill, 18.f, engine::TextAlignment::MiddleCenter, look::kWhite);
  return c;
}

// With three entries, -1 gives 0, 0 gives 1, and 2 gives 3, which wraps to 0. A stored -5 gives -4
// and so 0; 2147483647 gives 2147483648, past the count, and so 0 too.
int OtherGameController::nextEntry(int lastShown, int count) {
  // In 64 bits: a stored value at the top of int must not wrap round.
  const long long next = static_cast<long long>(lastShown) + 1;
  return next < 0 || next >= count ? 0 : int(next);
}

void OtherGameController::onShown() {
  const AdManager* manager = AdManager::instance.get();
  const int pictures = manager ? int(manager->MgImgList.size()) : 0;
  engine::Log::info("MgImgList count=" + std::to_string(pictures));
  // With no links or no pictures the stored index is left as it was, so the turn is not used up.
  if (manager && !manager->M_Ad_Configs->MgImgLinkList.empty() && pictures > 0) {
    OtherGameIndex = nextEntry(readStored(keys::LastShownMGIndex), pictures);
    // Stored before the picture is looked at: an entry whose picture is missing is passed over
    // next time instead of stopping the rotation on it.
    writeStored(keys::LastShownMGIndex, OtherGameIndex);
    if (const auto& picture = manager->MgImgList[std::size_t(OtherGameIndex)]) {
      if (OtherGameImage) OtherGameImage->texture = picture;
      // Ends a growth left from an earlier showing before the scale goes back to zero; otherwise
      // two tweens could drive the same scale.
      tween::stop(object());
      object().transform().setLocalScale({0.f, 0.f, 0.f});
      tween::scaleTo(object(), {.x = 1.f, .y = 1.f, .z = 1.f}, kGrowSeconds,
                     {.delay = kGrowDelaySeconds, .ease = tween::Ease::Spring, .space = engine::Space::Local});
      return;
    }
  }
  // No list, or this entry's picture has not come: nothing to show this time.
  object().hide();
}

void OtherGameController::MGBtnClick() {
  const AdManager* manager = AdManager::instance.get();
  // Null without an ad manager, and the test below then skips the lookup.
  const auto* targets = manager ? &manager->M_Ad_Configs->MgLinkToList : nullptr;
  // An entry without a link target (fewer targets than pictures) opens nothing.
  const bool hasTarget = targets && OtherGameIndex >= 0 && std::size_t(OtherGameIndex) < targets->size();
  const std::string url = hasTarget ? (*targets)[std::size_t(OtherGameIndex)] : std::string();
  engine::Log::info(std::string(kClickLine) + url);
  if (hasTarget) engine::device().openUrl(url);
  // Hides whether or not an address was opened.
  object().hide();
}

void OtherGameController::Close() { object().hide(); }

}  // namespace game
