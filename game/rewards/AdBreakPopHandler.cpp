#include "game/rewards/AdBreakPopHandler.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RoundedBox.h"
#include "game/common/UiKit.h"

namespace game {

AdBreakPopHandler& AdBreakPopHandler::build(engine::SceneObject& screen) {
  auto& popup = ui::page<AdBreakPopHandler>(screen);
  ui::dimmer(popup.object());
  auto& panel = ui::panel(popup.object(), {.size = {600.f, 340.f}});
  ui::title(panel, "Ad break");
  ui::text(panel, "Message", "Your video is on its way. The reward follows when it has played.",
           {.position = {0.f, 34.f}, .size = {500.f, 70.f}}, look::kBodySize, engine::TextAlignment::MiddleCenter);

  // A ring of gold dots; the bright one goes round while the popup waits.
  auto& spinner = ui::box(panel, "Spinner", {.position = {0.f, -78.f}, .size = {100.f, 100.f}});
  for (int i = 0; i < kDots; ++i) {
    const float angle = glm::two_pi<float>() * float(i) / float(kDots);
    const glm::vec2 at{38.f * std::sin(angle), 38.f * std::cos(angle)};
    auto& dot = ui::shape(spinner, "Dot", {.position = at, .size = {18.f, 18.f}}, look::kGold, 9.f);
    dot.raycastTarget = false;
    popup.dots_[std::size_t(i)] = &dot;
  }
  popup.onFrame();
  return popup;
}

void AdBreakPopHandler::Open() {
  IsOpened = true;
  show();
}

void AdBreakPopHandler::Close() {
  IsOpened = false;
  hide();
}

void AdBreakPopHandler::onFrame() {
  // Real time: the popup waits on the network, whatever the game's time does.
  turn_ = std::fmod(turn_ + kDotsPerSecond * engine::time().realDeltaTime(), float(kDots));
  for (int i = 0; i < kDots; ++i) {
    // Brightest at the leading dot, fading along the few it has passed, faint elsewhere.
    const float behind = std::fmod(turn_ - float(i) + float(kDots), float(kDots));
    if (engine::RoundedBox* dot = dots_[std::size_t(i)].get()) dot->color.a = std::max(0.2f, 1.f - behind / 4.f);
  }
}

}  // namespace game
