#include "tests/game/ads/PromotionFixture.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/UiEvents.h"
#include "game/common/UiKit.h"
#include "game/scenes/PromotionScreen.h"
#include "packages/tween/TweenSystem.h"

namespace ads_testing {

// A press spans two input phases: the first sets Escape down, the next lets it go, which is why
// pressBack runs two frames.
void BackKey::onInput() {
  if (pressNext_) {
    engine::input().setKey(engine::Key::Escape, true);
    pressNext_ = false;
    down_ = true;
  } else if (down_) {
    engine::input().setKey(engine::Key::Escape, false);
    down_ = false;
  }
}

PromotionFixture::PromotionFixture() : backKey(engine.addModule<BackKey>()) {
  withPopupStandIns = false;
  engine.addModule<tween::TweenSystem>(engine.time());
  engine::UiEvents::install(engine);
  engine.device().setShareSheet([this](const std::string&, const std::string& text) {
    shared.push_back(text);
    return engine::Device::ShareVia::Clipboard;
  });
  engine.device().setStoreWebAddress("https://store.example.org/store/apps");
  alsoBuild = [](engine::SceneObject& root) { game::buildPromotionScreen(root); };
}

void PromotionFixture::launchWithPromotion(const std::function<void(game::Ad_Configs&)>& tweak) {
  launch(tweak);
  start();
  // The pages' own lines ("MenuAdLink=...") are written only while the game's log is on.
  engine::Log::setEnabled(true);
}

void PromotionFixture::openMenu(const std::function<void(engine::SceneObject& screen)>& build) {
  loadScene("Menu", 1, [&] { build(game::ui::screen("MenuCanvas")); });
  runFrames(1);
}

void PromotionFixture::pressBack() {
  backKey.press();
  runFrames(2);
}

}  // namespace ads_testing
