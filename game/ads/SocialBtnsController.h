#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectLayout.h"
#include "game/common/PersistedKeys.h"

namespace engine {
class TextLabel;
}

namespace game {

// The row of follow buttons: one at a time of Facebook, YouTube, Twitter and Instagram,
// each with its coin amount, the next not yet used from the stored position
// ("ScocialBtnType"), which then moves past it. A press opens that social page through the
// ad manager (which marks it used and pays the coins 2 s later) and shows the next one;
// once all four are used the row shows nothing. It is a part of the page it is placed on.
class SocialBtnsController : public engine::Component {
 public:
  static inline engine::Ref<SocialBtnsController> instance;

  enum Type { Facebook = 0, Youtube = 1, Twitter = 2, Instagram = 3 };
  static constexpr int kTypes = 4;

  engine::Ref<engine::SceneObject> FacebookBtn, YoutubeBtn, TwitterBtn, InstagramBtn;
  engine::Ref<engine::TextLabel> FBCoinsTxt, YoutubeCoinsTxt, TwitterCoinsTxt, InstagramCoinsTxt;
  int FBRewardCoins = 0, YoutubeRewardCoins = 0, TwitterRewardCoins = 0, InstagramRewardCoins = 0;
  int BtnType = 0;                  // the type to try next
  bool IsFoundPossibility = false;  // a button is shown in this pass

  // The row on `parent` at `place`, with these coin amounts.
  static SocialBtnsController& build(engine::SceneObject& parent, const engine::RectLayout::Placement& place,
                                     int coins);

  // Shows the row (and picks its button).
  void Open();
  // Hides the row.
  void Close();
  void FacebookBtnClick();
  void YoutubeBtnClick();
  void TwitterBtnClick();
  void InstagramBtnClick();

  // The stored "used" flag of each type.
  static const StringKey& usedKey(int type);

  void onShown() override;

 private:
  void pickButton();
  void hideButtons();
  engine::SceneObject* button(int type) const;
};

}  // namespace game
