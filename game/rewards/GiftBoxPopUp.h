#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/common/Page.h"

namespace game {

// The gift box offered after a completed level listed for it (the ad manager opens it): a
// rewarded video opens the box, and the coins-added popup then offers one of the amounts of
// the ad configuration's GiftBoxCoinsList, picked at random, which a second video doubles.
// The decline button comes after two seconds. With no amounts listed there is nothing to
// give, and the box does not open. One opening opens one box, whatever else comes.
class GiftBoxPopUp : public Page<GiftBoxPopUp, Starts::Hidden> {
 public:
  // The live popup (set by the scene when it is created); the ad manager tests it.
  static inline engine::Ref<GiftBoxPopUp> instance;

  static constexpr float kPopUpFromY = 1000.f;
  static constexpr float kNoThanksDelay = 1.5f;
  static constexpr float kRockDegrees = 6.f;  // the box rocks either way while it waits
  static constexpr float kRockSeconds = 0.6f;

  // Set on the scene object.
  engine::Ref<engine::SceneObject> PopUp;
  engine::Ref<engine::SceneObject> ContinueBtn;
  engine::Ref<engine::SceneObject> NoThanksBtn;

  // The popup on `screen` (a canvas over the pages).
  static GiftBoxPopUp& build(engine::SceneObject& screen);

  // The amounts to pick from (none without an ad manager).
  static const std::vector<int>& giftCoins();

  // Shows the offer (virtual, so the ad manager's tests stand in for it).
  virtual void Open();
  void ContinueBtnClick();
  void NoThanksBtnClick();
  void Close();

 protected:
  void onPageHidden() override;

 private:
  engine::Ref<engine::SceneObject> box_;
  bool boxOpened_ = false;  // this opening's video has been watched
};

}  // namespace game
