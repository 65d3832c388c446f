#pragma once

#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/common/Page.h"

namespace engine {
class RawPicture;
}

namespace game {

// The full-screen picture ad for another of the publisher's games, opened once a run by
// the menu's report to the ad manager (when the feed's picture has come). The picture
// fades in over a second of real time; the close button grows in 2.5 s after the ad is
// shown, so it can be pressed only then. A tap on the picture opens the promoted game's
// address; closing reports the menu again, which then lets the banner show.
//
// It lives on the launch scene's kept screen, so the feed reader can hand it the picture
// whenever it arrives.
class MenuAdPage : public Page<MenuAdPage, Starts::Hidden> {
 public:
  static inline engine::Ref<MenuAdPage> instance;

  static constexpr float kFadeSeconds = 1.f;          // real time
  static constexpr float kCloseDelaySeconds = 2.5f;   // before the close button grows
  static constexpr float kCloseGrowSeconds = 0.4f;
  static constexpr std::string_view kLinkLine = "MenuAdLink=";

  engine::Ref<engine::RawPicture> MenuAdImg;  // shows the ad manager's MenuAdTexture
  engine::Ref<engine::SceneObject> CloseBtn;

  // The page on `screen`: the picture over a dark screen, and its close button.
  static MenuAdPage& build(engine::SceneObject& screen);

  // Shows the menu ad after the ad manager's menu-ad delay.
  virtual void Open();
  void showMenuAd();
  // Bound to the close button.
  void Close();
  // Bound to the picture.
  void MenuAdClick();
  // The feed reader puts the picture into MenuAdImg itself.
  void SetMenuAdTexture() {}
};

}  // namespace game
