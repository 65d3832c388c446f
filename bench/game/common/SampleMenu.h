#pragma once

#include "engine/scene/Ref.h"
#include "game/common/Page.h"

namespace engine {
class Button;
class SceneObject;
class TextLabel;
}  // namespace engine

namespace bench_kit {

// A daily-gift popup built with the UI kit: a dimmed backdrop, a panel with its title,
// text, a reward, a primary and a secondary button and the close button.
class SampleGiftPopup : public game::Page<SampleGiftPopup, game::Starts::Hidden> {
 public:
  static inline engine::Ref<SampleGiftPopup> instance;

  static SampleGiftPopup& build(engine::SceneObject& screen);

  void Open() { show(); }
  void Claim() { hide(); }
  void Close() { hide(); }
};

// A main menu built with the UI kit over a sunny stunt park: the title, the cash at the top
// right, the play button and the other pages' buttons (one held down, one locked), round
// buttons for the settings and the sound, and a panel about the next level.
class SampleMenu : public game::Page<SampleMenu> {
 public:
  static inline engine::Ref<SampleMenu> Obj;

  static SampleMenu& build(engine::SceneObject& screen);

  void Play() {}
  void ShowLevels() {}
  void ShowGarage() {}
  void ShowShop() {}
  void ShowSettings() {}
  void ShowGift() {
    if (SampleGiftPopup* gift = SampleGiftPopup::instance.get()) gift->Open();
  }

  engine::Ref<engine::TextLabel> Cashtext;
  engine::Ref<engine::Button> GarageBtn;
};

// The stunt park behind the menu: ground, sky, a ramp, crates and a ring.
void buildSamplePark();

}  // namespace bench_kit
