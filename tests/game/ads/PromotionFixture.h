#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/module/EngineModule.h"
#include "engine/render/Texture.h"
#include "tests/game/ads/AdFixture.h"

namespace ads_testing {

// Presses the back key for one frame, at the next input phase, as a finger on a phone would.
class BackKey : public engine::EngineModule {
 public:
  void press() { pressNext_ = true; }
  void onInput() override;

 private:
  bool pressNext_ = false;
  bool down_ = false;
};

// The launch scene with the real promotion popups (the menu ad, rate, share and exit
// popups and the share handler), tweens, pointer events and a share sheet that keeps what
// it is given, over the recording ad network and toast.
class PromotionFixture : public AdFixture {
 protected:
  PromotionFixture();

  // Launches and runs the first frame.
  void launchWithPromotion(const std::function<void(game::Ad_Configs&)>& tweak = {});
  // Loads a "Menu" scene of one screen, which `build` fills (the menu's promotion buttons).
  void openMenu(const std::function<void(engine::SceneObject& screen)>& build);
  // Presses the back key and runs the frame that sees it, and one more.
  void pressBack();
  // Runs 1/60 s frames for `seconds` of real time.
  void pass(double seconds) { runSeconds(seconds, kFrame); }

  static std::shared_ptr<engine::Texture> picture() { return engine::Texture::solid({200, 40, 40, 255}); }
  std::vector<std::string> pages(std::string_view ev) const { return reported(ev, "page"); }

  std::vector<std::string> shared;  // the share sheet's texts
  BackKey& backKey;
};

}  // namespace ads_testing
