#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class RawPicture;
}

namespace game {

// The popup the back key opens (Escape on a desktop), whatever else is on screen: "Leave
// the game?" with stay and leave buttons and, once the feed's exit picture has come, that
// picture (landscape or portrait by the game's orientation), which opens its address when
// tapped. The game pauses behind it (time scale 0) and goes on when it closes, unless it
// was paused already when the popup opened. The back key again closes it. Leaving flushes
// the settings store and then ends the game cleanly, without an exit ad.
//
// It sits on the launch scene's kept screen, so it answers the back key in every scene
// and the feed reader can hand it the exit picture whenever that arrives.
class ExitPopUp : public engine::Component {
 public:
  static inline engine::Ref<ExitPopUp> instance;

  static constexpr std::string_view kLinkLine = "ExitadLink=";

  engine::Ref<engine::SceneObject> PopUp_Ad_Landscape;  // with a picture, in the two layouts
  engine::Ref<engine::SceneObject> PopUp_Ad_Portrait;
  engine::Ref<engine::SceneObject> PopUp_NoAd;          // without a picture
  engine::Ref<engine::RawPicture> ExitAdImg_L;
  engine::Ref<engine::RawPicture> ExitAdImg_P;
  bool isNativeExitOpened = false;
  bool IsTimeScalezeroAlready = false;  // the game was paused when the popup opened

  // The popup and its three layouts on `screen`.
  static ExitPopUp& build(engine::SceneObject& screen);

  // Bound to the stay button of the three layouts.
  void NoClick();
  // Bound to the leave button.
  void YesClick();
  // Bound to the picture: opens its address; the popup stays open.
  void ExitAdClick();
  // The feed reader calls it when the exit picture has come.
  void SetExitAdTexture();

  void onCreated() override;
  void onFrame() override;

 private:
  void open();
  void close();
  void hideAll();
};

}  // namespace game
