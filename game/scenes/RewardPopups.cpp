#include "game/scenes/RewardPopups.h"

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/common/ContentFolder.h"
#include "game/common/Look.h"
#include "game/common/UiKit.h"
#include "game/menus/DisplayModel.h"
#include "game/menus/VehicleCatalogue.h"
#include "game/menus/WatchToUnlockPopUp.h"
#include "game/rewards/CoinsAddedPopUp.h"
#include "game/rewards/DailyGiftPage.h"
#include "game/rewards/DateController.h"
#include "game/rewards/GiftBoxPopUp.h"
#include "game/rewards/MenuBonusOffers.h"
#include "game/rewards/OfflineEarningsPage.h"
#include "game/rewards/ToastHandler.h"
#include "game/rewards/WelcomeGiftPage.h"
#include "game/scenes/BikeTemplate.h"

namespace game {
namespace {

constexpr int kPopupsSortOrder = 50;  // over every scene's pages, under the loading screen
// Over everything of the game and a banner along the bottom, under a full-screen ad.
constexpr int kToastSortOrder = 29500;
// Far from anything a scene builds, so the rig's camera sees only its own podium.
constexpr glm::vec3 kRigPlace{4000.f, 0.f, 4000.f};

engine::SceneObject& mesh(engine::SceneObject& parent, const char* name, engine::Primitive shape, glm::vec3 at,
                          glm::vec3 scale, glm::vec4 colour) {
  engine::SceneObject& o = engine::SceneObject::create(name, &parent);
  o.transform().setLocalPosition(at);
  o.transform().setLocalScale(scale);
  o.add<engine::MeshRenderer>(shape, engine::Material(colour));
  return o;
}

// The upgrades the unlock-by-video popup offers: the showroom's motorbikes after the one
// owned at first, numbered by their place in the showroom, each standing on the rig's podium
// (hidden until offered).
void addUpgrades(WatchToUnlockPopUp& popup, engine::SceneObject& rig) {
  const std::vector<VehicleEntry> vehicles = VehicleCatalogue::load(contentPath(VehicleCatalogue::kFile));
  for (std::size_t i = 1; i < vehicles.size(); ++i) {
    if (!VehicleCatalogue::isBike(vehicles[i].name)) continue;
    engine::SceneObject& slot = engine::SceneObject::create("Upgrade" + std::to_string(i), &rig);
    slot.transform().setLocalPosition({0.f, 0.32f, 0.f});
    slot.transform().setLocalEulerAngles({0.f, 215.f, 0.f});
    slot.add<DisplayModel>().templatePath = std::string(BikeTemplate::kVehiclesFolder) + vehicles[i].name;
    slot.hide();  // made when first offered
    popup.AllUpgrades.push_back(&slot);
    popup.UnlockUpgradeIndexs.push_back(int(i));
    popup.UpgradeNames.push_back(vehicles[i].displayName);
  }
}

void buildUpgradesRig(engine::SceneObject& rig) {
  rig.transform().setLocalPosition(kRigPlace);
  mesh(rig, "Floor", engine::Primitive::Cylinder, {0.f, -0.02f, 0.f}, {30.f, 0.04f, 30.f}, look::rgb(0x3A3D42));
  mesh(rig, "Podium", engine::Primitive::Cylinder, {0.f, 0.15f, 0.f}, {3.8f, 0.3f, 3.8f}, look::kOrange);
  mesh(rig, "PodiumTop", engine::Primitive::Cylinder, {0.f, 0.31f, 0.f}, {3.4f, 0.02f, 3.4f}, look::kWhite);
  engine::SceneObject& lamp = engine::SceneObject::create("Lamp", &rig);
  lamp.transform().setLocalPosition({-2.f, 4.f, -3.f});
  lamp.add<engine::Light>(engine::Light::Type::Point, glm::vec3(1.f, 0.95f, 0.85f), 1.2f).range = 14.f;
  // Seen from the front left, with the vehicle left of the middle: the popup's panel takes
  // the right of the screen.
  engine::SceneObject& camera = engine::SceneObject::create("Camera", &rig);
  camera.transform().setLocalPosition({2.9f, 1.9f, -5.6f});
  camera.transform().lookAt(kRigPlace + glm::vec3(2.0f, 0.8f, 0.f));
  auto& lens = camera.add<engine::Camera>();
  lens.fieldOfView = 45.f;
  lens.depth = 50.f;  // drawn over the scene's own camera while the rig is shown
}

}  // namespace

void buildMenuBonuses(engine::SceneObject& popupScreen) {
  WelcomeGiftPage::build(popupScreen);
  DailyGiftPage::build(popupScreen);
  OfflineEarningsPage::build(popupScreen);
  engine::SceneObject& clock = engine::SceneObject::create("DateController");
  clock.add<DateController>();
  clock.add<MenuBonusOffers>();
}

void buildKeptRewardPopups(engine::SceneObject& keptRoot, engine::SceneObject& upgradesRig) {
  MenuBonusOffers::OfferedThisLaunch = false;  // a new launch: its first menu offers what is due
  engine::SceneObject& popups = ui::screen("RewardPopups", kPopupsSortOrder, &keptRoot);
  GiftBoxPopUp::build(popups);
  CoinsAddedPopUp::build(popups);  // over the gift box, which opens it
  WatchToUnlockPopUp& unlock = WatchToUnlockPopUp::build(popups);
  buildUpgradesRig(upgradesRig);
  addUpgrades(unlock, upgradesRig);
  ToastHandler::build(ui::screen("ToastScreen", kToastSortOrder, &keptRoot));
}

}  // namespace game
