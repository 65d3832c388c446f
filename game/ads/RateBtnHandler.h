#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectLayout.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace game {

// A rate button: it opens the rating popup until the game has been rated. Rated at its
// first run, it is not interactable; while it is shown it hears the rating popup's
// RateSuccessCallBack and stops being interactable then.
class RateBtnHandler : public engine::Component {
 public:
  // A rate button on `parent` at `place`, with this handler.
  static RateBtnHandler& build(engine::SceneObject& parent, const engine::RectLayout::Placement& place);

  // Bound to the button: the ad manager's ShowRatePopUp.
  void RateClicked();

  void onFirstRun() override;
  void onShown() override;
  void onHidden() override;

 private:
  engine::Button* button() const;
  engine::Signal<>::Subscription rated_;
};

}  // namespace game
