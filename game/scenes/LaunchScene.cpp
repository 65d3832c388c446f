#include "game/scenes/LaunchScene.h"

#include "engine/device/Device.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RayBlocker.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/ads/AdConfigsFile.h"
#include "game/ads/AdController.h"
#include "game/ads/AdManager.h"
#include "game/ads/KeptAcrossLoads.h"
#include "game/ads/XMLReader.h"
#include "game/common/ContentFolder.h"
#include "game/common/UiKit.h"
#include "game/rewards/AdBreakPopHandler.h"
#include "game/scenes/PromotionScreen.h"
#include "game/scenes/RewardPopups.h"
#include "game/services/FirebaseController.h"
#include "game/services/NotificationHandler.h"

namespace game {
namespace {

constexpr int kAdBreakSortOrder = 200;  // over the pages and the loading screen, under a shown ad

struct LoadingScreen {
  engine::SceneObject& loading;
  engine::TextLabel& label;
  engine::UiImage& bar;
};

// The launch loading screen: over everything else, and taking the presses meant for
// what loads behind it. Hidden until shown.
LoadingScreen buildLoadingScreen(engine::SceneObject& parent) {
  using engine::RectLayout;
  auto& loading = engine::SceneObject::create("Loading", &parent);
  loading.hide();
  loading.add<engine::Canvas>().sortOrder = 100;
  loading.add<engine::CanvasScaler>();
  loading.add<engine::RayBlocker>();
  auto& backdrop = engine::SceneObject::create("Backdrop", &loading);
  RectLayout::on(backdrop).place({.anchorMin = {0.f, 0.f}, .anchorMax = {1.f, 1.f}, .size = {0.f, 0.f}});
  backdrop.add<engine::UiImage>().color = {0.08f, 0.09f, 0.12f, 1.f};

  auto& text = engine::SceneObject::create("LoadingTxt", &loading);
  RectLayout::on(text).place({.position = {0.f, 30.f}, .size = {600.f, 60.f}});
  auto& label = text.add<engine::TextLabel>();
  label.fontSize = 40.f;
  label.alignment = engine::TextAlignment::MiddleCenter;

  // The bar fills from the left over a dim track, empty until the label counts.
  auto& track = engine::SceneObject::create("LoadingTrack", &loading);
  RectLayout::on(track).place({.position = {0.f, -40.f}, .size = {600.f, 16.f}});
  track.add<engine::UiImage>().color = {0.2f, 0.22f, 0.27f, 1.f};
  auto& bar = engine::SceneObject::create("LoadingBar", &loading);
  RectLayout::on(bar).place({.position = {0.f, -40.f}, .size = {600.f, 16.f}});
  auto& fill = bar.add<engine::UiImage>();
  fill.color = {0.95f, 0.62f, 0.1f, 1.f};
  fill.fillMethod = engine::FillMethod::Horizontal;
  fill.fillOrigin = engine::FillOrigin::Left;
  fill.setFillAmount(0.f);
  return {loading, label, fill};
}

}  // namespace

void buildLaunchScene(const std::string& feedBase) {
  // The asset is loaded (and so reset) before the ad manager is created.
  auto configs = std::make_shared<Ad_Configs>(AdConfigsFile::load(contentPath(AdConfigsFile::kContentPath)));
  configs->OnEnable();

  auto& root = engine::SceneObject::create("AdManager");
  root.add<KeptAcrossLoads>();
  auto& manager = root.add<AdManager>();
  static_cast<AdManagerSettings&>(manager) = AdManagerSettings::load(contentPath(AdManagerSettings::kContentPath));
  if (!feedBase.empty()) manager.takeFeedsFrom(feedBase);
  manager.M_Ad_Configs = std::move(configs);

  const LoadingScreen loading = buildLoadingScreen(root);
  manager.Loading = &loading.loading;
  manager.LoadingTxt = &loading.label;
  manager.LoadingBar = &loading.bar;
  auto& upgradesRig = engine::SceneObject::create("Upgrades_N_Camera", &root);
  manager.Upgrades_N_Camera = &upgradesRig;

  // Beside the ad manager for the whole run: the ad network adapter, the analytics client,
  // and the ad-break waiting popup over every page.
  auto& adapter = engine::SceneObject::create("AdController", &root).add<AdController>();
  static_cast<AdControllerSettings&>(adapter) =
      AdControllerSettings::load(contentPath(AdControllerSettings::kContentPath));
  engine::SceneObject::create("FirebaseController", &root).add<FirebaseController>();
  AdBreakPopHandler::build(ui::screen("AdBreakScreen", kAdBreakSortOrder, &root));
  engine::SceneObject::create("XMLReader", &root).add<XMLReader>();
  // The reward popups the ad manager opens, and the toast, for the whole run too.
  buildKeptRewardPopups(root, upgradesRig);
  // The store's own addresses open as its web page on a desktop.
  engine::device().setStoreWebAddress(manager.StoreWebAddress);
  buildPromotionScreen(root);
  // Once a run: the reminders of the last run are cancelled and scheduled again.
  NotificationHandler::build(root);
}

void showStartScreen() {
  auto& root = engine::SceneObject::create("StartScreen");
  // The label stays empty: flat quads only, so the first frame waits for no text.
  buildLoadingScreen(root).loading.show();
}

}  // namespace game
