#include "game/scenes/LaunchScene.h"

#include "engine/scene/SceneObject.h"
#include "game/ads/AdConfigsFile.h"
#include "game/ads/AdManager.h"
#include "game/common/ContentFolder.h"
#include "game/ads/KeptAcrossLoads.h"
#include "game/common/TextLabel.h"

namespace game {

void buildLaunchScene() {
  // The asset is loaded (and so reset) before the ad manager is created.
  auto configs = std::make_shared<Ad_Configs>(AdConfigsFile::load(contentPath(AdConfigsFile::kContentPath)));
  configs->OnEnable();

  auto& root = engine::SceneObject::create("AdManager");
  root.add<KeptAcrossLoads>();
  auto& manager = root.add<AdManager>();
  static_cast<AdManagerSettings&>(manager) = AdManagerSettings::load(contentPath(AdManagerSettings::kContentPath));
  manager.M_Ad_Configs = std::move(configs);

  auto& loading = engine::SceneObject::create("Loading", &root);
  loading.hide();
  manager.Loading = &loading;
  manager.LoadingTxt = &engine::SceneObject::create("LoadingTxt", &loading).add<TextLabel>();
  manager.LoadingBar = &engine::SceneObject::create("LoadingBar", &loading);
  manager.Upgrades_N_Camera = &engine::SceneObject::create("Upgrades_N_Camera", &root);
}

}  // namespace game
