/*
 * Builds the launch scene for the ad tests and filters the recorded events for them. The switches
 * and hooks of the fixture are read while launch() runs, so a test has to set them before the
 * call. Launching does not run the manager; that happens in the first frame, which start() runs.
 */
#include "tests/game/ads/AdFixture.h"

#include "game/ads/KeptAcrossLoads.h"
#include "engine/core/EventNames.h"

namespace ads_testing {

game::AdManager& AdFixture::launch(const std::function<void(game::Ad_Configs&)>& tweak, bool withLaunchSequence) {
  loadScene("Launch", 0, [&] {
    auto configs = std::make_shared<game::Ad_Configs>();
    // The reset comes before the tweak, because it would otherwise overwrite values the test has
    // just chosen.
    configs->OnEnable();
    if (tweak) tweak(*configs);
    auto& root = engine::SceneObject::create("AdManagerObject");
    root.add<game::KeptAcrossLoads>();
    // The companions sit on objects of their own under the kept one, so a test can remove one.
    const auto peer = [&root](const char* name) -> engine::SceneObject& {
      return engine::SceneObject::create(name, &root);
    };
    if (withNetwork) network = &peer("AdController").add<FakeAdNetwork>();
    toast = &peer("ToastHandler").add<FakeToast>();
    // Either reader or feed is set, never both; the other stays null, so a test must use the one
    // its switch selects.
    if (withFeedReader) reader = &peer("XMLReader").add<game::XMLReader>();
    else feed = &peer("XMLReader").add<QuietFeedReader>();
    if (withPopupStandIns) {
      menuAd = &peer("MenuAdPage").add<FakePopup<game::MenuAdPage>>();
      rate = &peer("RatePage").add<FakePopup<game::RatePage>>();
      share = &peer("SharePage").add<FakePopup<game::SharePage>>();
    }
    giftBox = &peer("GiftBoxPopUp").add<FakePopup<game::GiftBoxPopUp>>();
    watchToUnlock = &peer("WatchToUnlockPopUp").add<FakePopup<game::WatchToUnlockPopUp>>();
    manager = &root.add<game::AdManager>();
    manager->M_Ad_Configs = std::move(configs);
    manager->Publishers[0].FileHost = "https://files.kestrelmoor.example.org";
    // Runs after the defaults above, so a test can replace the configuration or the publisher's
    // host.
    if (beforeCreated) beforeCreated(*manager);
    if (alsoBuild) alsoBuild(root);
    auto& loading = engine::SceneObject::create("Loading", &root);
    loading.hide();
    manager->Loading = &loading;
    manager->LoadingTxt = &engine::SceneObject::create("LoadingTxt", &loading).add<engine::TextLabel>();
    manager->LoadingBar = &engine::SceneObject::create("LoadingBar", &loading).add<engine::UiImage>();
    manager->LoadingBar->setFillAmount(0.f);
  });
  // Early enough although the scene is already built, because the manager first runs in the next
  // frame.
  if (!withLaunchSequence) manager->IsMenuLoaded = true;
  return *manager;
}

std::shared_ptr<engine::Texture> AdFixture::fakePicture() {
  // Never read through: the slots are only tested for being set.
  static int stand_in = 0;
  // The returned pointer shares ownership of the int but points at the static variable. Releasing
  // it frees the int and never tries to destroy a texture.
  return std::shared_ptr<engine::Texture>(std::make_shared<int>(0), reinterpret_cast<engine::Texture*>(&stand_in));
}

std::vector<std::string> AdFixture::skips(const std::string& kind) const {
  std::vector<std::string> out;
  for (const auto& e : events)
    if (e.ev == engine::ev::AdSkip && e.text("kind") == kind) out.push_back(e.text("reason"));
  return out;
}

// Gives one field of each event with that name, in the order recorded since the last
// clearEvents().
std::vector<std::string> AdFixture::reported(std::string_view ev, const std::string& field) const {
  std::vector<std::string> out;
  for (const auto& e : events)
    if (e.ev == ev) out.push_back(e.text(field));
  return out;
}

}  // namespace ads_testing
