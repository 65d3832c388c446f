/*
 * Puts up a reminder card at the top of the screen and removes it after a few seconds. show is the
 * way in: it reuses the banner that shown_ refers to, or builds one on its own canvas, then sets
 * the texts and restarts the countdown. onFrame runs that countdown and destroys the whole object
 * at its end, after which the next show has to build afresh.
 */
#include "packages/notifications/NotificationBanner.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RayBlocker.h"
#include "engine/ui/RoundedBox.h"
#include "engine/ui/TextLabel.h"
#include "packages/servicelook/ServiceLook.h"

namespace notifications {
namespace {

constexpr glm::vec4 kBell{1.f, 0.79f, 0.16f, 1.f};

}  // namespace

NotificationBanner& NotificationBanner::show(const std::string& title, const std::string& message) {
  NotificationBanner* banner = shown_.get();
  if (!banner) {
    auto& root = servicelook::screenCanvas("NotificationBanner", kSortOrder);
    // A banner tells; it takes no presses from the game under it.
    if (auto* blocker = root.get<engine::RayBlocker>()) blocker->setEnabled(false);
    banner = &root.add<NotificationBanner>();
    // Built before the texts are set, because setText skips labels that do not exist yet.
    banner->build();
    shown_ = banner;
  }
  banner->setText(title, message);
  // A reused banner gets the full time again, so a second reminder is not cut short by what the
  // first had used up.
  banner->secondsLeft_ = kSeconds;
  return *banner;
}

void NotificationBanner::build() {
  // A soft shadow, so the card stands off whatever the game shows under it.
  servicelook::shape(object(), "Shadow", {.anchorMin = {0.5f, 1.f}, .anchorMax = {0.5f, 1.f}, .pivot = {0.5f, 1.f},
                                          .position = {0.f, -24.f}, .size = {726.f, 108.f}},
                     servicelook::kShade, 20.f)
      .softness = 12.f;
  // The shadow reaches 3 units past the card on each side and 10 below it, since it is slightly
  // larger and hangs 6 units lower.
  auto& card = servicelook::shape(object(), "Card",
                                  {.anchorMin = {0.5f, 1.f}, .anchorMax = {0.5f, 1.f}, .pivot = {0.5f, 1.f},
                                   .position = {0.f, -18.f}, .size = {720.f, 104.f}},
                                  servicelook::kCard, 18.f)
                    .object();
  auto& bell = servicelook::shape(card, "Bell", {.anchorMin = {0.f, 0.5f}, .anchorMax = {0.f, 0.5f},
                                                 .pivot = {0.f, 0.5f}, .position = {22.f, 0.f}, .size = {60.f, 60.f}},
                                  kBell, 30.f);
  servicelook::text(bell.object(), "BellMark", {.anchorMin = {0.f, 0.f}, .anchorMax = {1.f, 1.f}, .size = {0.f, 0.f}},
                    "!", 40.f, servicelook::kInk, true);
  // Both text lines start at 104, clear of the bell that ends at 22 + 60 = 82. The width is the
  // card's less 128, which is 592 of 720 and leaves a margin of 24 on the right.
  const auto line = [](float y, float height) {
    return engine::RectLayout::Placement{.anchorMin = {0.f, 0.5f}, .anchorMax = {1.f, 0.5f}, .pivot = {0.f, 0.5f},
                                         .position = {104.f, y}, .size = {-128.f, height}};
  };
  titleLabel_ = &servicelook::text(card, "Title", line(20.f, 36.f), "", 28.f, servicelook::kInk, true,
                                   engine::TextAlignment::MiddleLeft);
  messageLabel_ = &servicelook::text(card, "Message", line(-20.f, 32.f), "", 23.f, servicelook::kQuietInk, false,
                                     engine::TextAlignment::MiddleLeft);
}

void NotificationBanner::setText(const std::string& title, const std::string& message) {
  title_ = title;
  if (titleLabel_) titleLabel_->setText(title);
  if (messageLabel_) messageLabel_->setText(message);
}

void NotificationBanner::onFrame() {
  // Real time: a reminder is the device's, whatever the game's time does.
  secondsLeft_ -= engine::time().realDeltaTime();
  // Destroys the object that holds the card, not just this component, so the card and its shadow
  // go with it.
  if (secondsLeft_ <= 0.f) object().destroy();
}

}  // namespace notifications
