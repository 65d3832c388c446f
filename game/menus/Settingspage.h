#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/common/Page.h"

namespace engine {
class TextLabel;
}

namespace game {

// The settings page: sound on and off for the whole game, the privacy-policy link and the
// cash. The sound switch lasts until the game is closed (it is not stored).
class Settingspage : public Page<Settingspage, Starts::Hidden> {
 public:
  // The page on `screen`: a panel with the sound switch and the privacy link.
  static Settingspage& build(engine::SceneObject& screen);

  static inline engine::Ref<Settingspage> Obj;
  static bool Ismute;

  engine::Ref<engine::TextLabel> Cashtext;
  engine::Ref<engine::SceneObject> soundon;   // switch the sound on: shown while it is off
  engine::Ref<engine::SceneObject> soundoff;  // switch the sound off: shown while it is on

  void ShowSettingsPage();
  void CheckCash();
  void Soundoffclicked();
  void Soundonclicked();
  void OnPrivacyClick();
  // The back button: the main menu at once, this page hidden 0.5 s later.
  void ShowMenupage();
  void Hidepage();

 private:
  static void setMasterVolume(float volume);
};

}  // namespace game
