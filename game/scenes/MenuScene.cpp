/*
 * Builds the menu scene in one pass: an outdoor backdrop with a camera, the pages, a row of
 * vehicles, popups, overlays, music and device settings. buildMenuScene keeps references to the
 * main menu and the showroom because later steps fill their fields: buildCarousel hands the
 * showroom its vehicles, and the fade, the loading overlay and the music source are attached
 * afterwards. The vehicle shown on entry follows Upgradepage::playingCarNum, which has to be set
 * before the build runs. Four screens stack by sort order: pages 0, popups 10, fade 20, loading
 * 30.
 */
#include "game/scenes/MenuScene.h"

#include <string>

#include "engine/audio/SoundLibrary.h"
#include "engine/audio/SoundSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/common/ContentFolder.h"
#include "game/common/Look.h"
#include "game/common/UiKit.h"
#include "game/menus/DisplayModel.h"
#include "game/menus/EnterPlayerName.h"
#include "game/menus/FullScreenController.h"
#include "game/menus/Levelselection.h"
#include "game/menus/LoadingPage.h"
#include "game/menus/Menupage.h"
#include "game/menus/QualitySettingsInGame.h"
#include "game/menus/Settingspage.h"
#include "game/menus/VehicleCatalogue.h"
#include "game/menus/Upgradepage.h"
#include "game/menus/WatchVehicle.h"
#include "game/menus/motion/FadeEffectHandler.h"
#include "game/menus/motion/LoopScaleTweenAnim.h"
#include "game/scenes/BikeTemplate.h"
#include "game/scenes/PromotionScreen.h"
#include "game/scenes/RewardPopups.h"

namespace game {
namespace {

using engine::Material;
using engine::MeshRenderer;
using engine::Primitive;
using engine::SceneObject;

// Place, turn and scale are local, so without a parent they are world values. The scale would also
// stretch anything hung under the returned object.
SceneObject& mesh(const char* name, Primitive shape, glm::vec3 at, glm::vec3 scale, glm::vec4 colour,
                  SceneObject* parent = nullptr, glm::vec3 euler = glm::vec3(0.f)) {
  SceneObject& o = SceneObject::create(name, parent);
  o.transform().setLocalPosition(at);
  o.transform().setLocalScale(scale);
  o.transform().setLocalEulerAngles(euler);
  o.add<MeshRenderer>(shape, Material(colour));
  return o;
}

// The world behind the menus: a sunny park with a stunt ramp and a ring in the distance,
// and a round pad of asphalt where the showroom's vehicle stands.
void buildPark() {
  auto& env = SceneObject::create("World").add<engine::Environment>();
  env.skyTop = glm::vec3(look::kSkyTop);
  env.skyHorizon = glm::vec3(look::kSkyHorizon);
  env.fogColor = glm::vec3(look::kSkyHorizon);
  env.ambient = {0.45f, 0.48f, 0.54f};
  env.fogStart = 40.f;
  env.fogEnd = 260.f;
  SceneObject& sun = SceneObject::create("Sun");
  sun.transform().setEulerAngles({50.f, -30.f, 0.f});
  sun.add<engine::Light>(engine::Light::Type::Directional, glm::vec3(1.f, 0.945f, 0.84f), 0.95f);

  mesh("Grass", Primitive::Plane, {0.f, 0.f, 60.f}, {600.f, 1.f, 600.f}, look::rgb(0x5DBB4A));
  // The flat pieces sit at slightly different heights so that no two share a plane and flicker:
  // the pad's top is at 0.02 + 0.04 / 2 = 0.04, the rim's at 0.02, the track at 0.01 and the grass
  // at 0.
  mesh("Pad", Primitive::Cylinder, {0.f, 0.02f, 0.f}, {8.f, 0.04f, 8.f}, look::rgb(0x3A3D42));
  mesh("PadRim", Primitive::Cylinder, {0.f, 0.01f, 0.f}, {8.6f, 0.02f, 8.6f}, look::rgb(0xF2F2F2));
  mesh("Track", Primitive::Plane, {6.f, 0.01f, 60.f}, {9.f, 1.f, 110.f}, look::rgb(0x3A3D42));
  mesh("Ramp", Primitive::Wedge, {6.f, 1.5f, 36.f}, {8.f, 3.f, 10.f}, look::kOrange);
  // The stripe is 0.02 taller and longer than the ramp and raised by 0.02, which keeps its faces
  // just outside the ramp's; at equal size the two would flicker.
  mesh("RampStripe", Primitive::Wedge, {6.f, 1.52f, 36.f}, {2.f, 3.02f, 10.02f}, look::kWhite);
  mesh("Ring", Primitive::Torus, {6.f, 7.f, 52.f}, {8.f, 8.f, 4.f}, look::kRed);
  for (int i = 0; i < 3; ++i)
    mesh("Crate", Primitive::Box, {-9.f + 1.3f * float(i), 0.6f, 20.f + 0.4f * float(i)}, glm::vec3(1.2f),
         look::rgb(0xB07A3C), nullptr, {0.f, 12.f * float(i), 0.f});
  // The fourth crate rests on the first two: 0.6 + 1.2 = 1.8 high, with x = -8.4 between theirs at
  // -9 and -7.7.
  mesh("Crate", Primitive::Box, {-8.4f, 1.8f, 20.3f}, glm::vec3(1.2f), look::rgb(0xB07A3C), nullptr, {0.f, 30.f, 0.f});
  mesh("Hill", Primitive::Sphere, {-50.f, -10.f, 130.f}, {80.f, 34.f, 60.f}, look::rgb(0x3F8F35));
  mesh("Hill", Primitive::Sphere, {60.f, -12.f, 150.f}, {100.f, 38.f, 70.f}, look::rgb(0x3F8F35));
  mesh("Hill", Primitive::Sphere, {0.f, -14.f, 190.f}, {120.f, 40.f, 60.f}, look::rgb(0x4FA63F));

  SceneObject& camera = SceneObject::create("Camera");
  camera.transform().setPosition({0.f, 1.9f, -5.6f});
  // Aimed after it is placed, since the direction depends on the camera's position. The target
  // lies above x = 0, where the carousel brings the current vehicle.
  camera.transform().lookAt({0.f, 0.95f, 0.f});
  camera.add<engine::Camera>().fieldOfView = 45.f;
}

// The carousel: every vehicle on its podium, 20 units apart along x; the showroom moves it.
void buildCarousel(Upgradepage& showroom) {
  SceneObject& carousel = SceneObject::create("Parentobj");
  showroom.Parentobj = &carousel;
  const std::vector<VehicleEntry> vehicles = VehicleCatalogue::load(contentPath(VehicleCatalogue::kFile));
  // The catalogue index is the vehicle's number throughout: its place along x, its entry in the
  // showroom's five parallel lists and what playingCarNum is compared with. addUpgrades in
  // RewardPopups.cpp numbers its offers from the same catalogue, so reordering that shifts them
  // all.
  for (std::size_t i = 0; i < vehicles.size(); ++i) {
    const VehicleEntry& v = vehicles[i];
    const float x = Upgradepage::kCarouselStep * float(i);
    mesh("Podium", Primitive::Cylinder, {x, 0.15f, 0.f}, {3.8f, 0.3f, 3.8f}, look::kOrange, &carousel);
    mesh("PodiumTop", Primitive::Cylinder, {x, 0.31f, 0.f}, {3.4f, 0.02f, 3.4f}, look::kWhite, &carousel);
    // Hung on the carousel and not on the podium, whose scale of 3.8 by 0.3 by 3.8 would distort
    // the vehicle.
    SceneObject& slot = SceneObject::create("Vehicle" + std::to_string(i), &carousel);
    slot.transform().setLocalPosition({x, 0.32f, 0.f});  // the podium's top
    slot.transform().setLocalEulerAngles({0.f, 215.f, 0.f});  // three quarters towards the camera
    slot.add<DisplayModel>().templatePath = std::string(BikeTemplate::kVehiclesFolder) + v.name;
    // The vehicle the player drove last stands on its podium behind the main menu.
    slot.setShown(int(i) == Upgradepage::playingCarNum);
    showroom.Allvehicles.push_back(&slot);
    showroom.Upgradevehicles.push_back(v.stats);
    showroom.Vehicleprices.push_back(v.price);
    showroom.Vehiclenames.push_back(v.name);
    showroom.VehicleNameToDisplay.push_back(v.displayName);
  }
  // Moving the parent the opposite way brings the current vehicle in front of the camera: with a
  // 20 unit step and playingCarNum 2, its slot is at local x = 40 and the carousel at -40, so it
  // stands at 0.
  carousel.transform().setPosition({-Upgradepage::kCarouselStep * float(Upgradepage::playingCarNum), 0.f, 0.f});
}

// The fade over every page change: navy at once, clearing over a little under a second.
SceneObject& buildFade() {
  SceneObject& fade = ui::screen("Fadeobj", 20);
  engine::UiImage& veil = ui::box(fade, "Veil", ui::kFill).add<engine::UiImage>();
  veil.color = look::kNavy;
  veil.raycastTarget = false;  // a press during the fade reaches the page under it
  auto& fading = veil.object().add<FadeEffectHandler>();
  fading._fademode = FadeEffectHandler::eFADE_MODE::fadeOut;
  fading.fadeAmount = 0.f;
  // The veil holds for 0.15 s and then clears over 0.75 s, 0.9 s in all.
  fading.fadeDelay = 0.15f;
  fading.fadeTime = 0.75f;
  fade.hide();
  return fade;
}

// The loading overlay shown while the level loads, with a hint for the ride.
SceneObject& buildLoading() {
  SceneObject& loading = ui::screen("Loadingset", 30);
  engine::UiImage& backdrop = ui::box(loading, "Backdrop", ui::kFill).add<engine::UiImage>();
  backdrop.color = look::kNavy;
  SceneObject& spinner = ui::coin(loading, {.position = {0.f, 70.f}, .size = {110.f, 110.f}});
  auto& pulse = spinner.add<LoopScaleTweenAnim>();
  pulse._xx = pulse._yy = 1.15f;
  pulse._easetype = tween::Ease::EaseInOutSine;
  ui::text(loading, "Title", "LOADING", {.position = {0.f, -40.f}, .size = {600.f, 70.f}}, 56.f,
           engine::TextAlignment::MiddleCenter, look::kWhite)
      .bold = true;
  auto& hint = ui::text(loading, "Hint_txt", "", {.position = {0.f, -120.f}, .size = {900.f, 70.f}}, 26.f,
                        engine::TextAlignment::MiddleCenter, look::kMutedText);
  auto& page = loading.add<LoadingPage>();
  page.Hint_txt = &hint;
  page.HelpText = {
      "Lean back in the air to land on your rear wheel.",
      "Save points bring you back after a crash: ride through them.",
      "Collect every star of a course for a bigger reward.",
      "Boost just before a ramp to fly through the ring.",
      "A faster vehicle is not always better: brakes win courses too.",
  };
  loading.hide();
  return loading;
}

}  // namespace

void buildMenuScene() {
  buildPark();

  SceneObject& screen = ui::screen("MenuCanvas", 0);
  Menupage& menu = Menupage::build(screen);
  // Needs the finished menu page, since the buttons are hung on its object and not on the canvas
  // the pages share.
  buildMenuPromotion(menu.object());
  Upgradepage& showroom = Upgradepage::build(screen);
  WatchVehicle::build(screen);
  Levelselection::build(screen);
  Settingspage::build(screen);
  buildCarousel(showroom);

  // The popups over the menus: the name page, asked for once, and the bonuses offered when
  // the main menu first shows after launch (after the name page).
  SceneObject& popups = ui::screen("PopupCanvas", 10);
  EnterPlayerName::build(popups);
  buildMenuBonuses(popups);

  menu.Fadeobj = &buildFade();
  showroom.Loadingset = &buildLoading();

  SceneObject& music = SceneObject::create("Menuaudiosouce");
  // Playback is not started here: the menu page receives the source and the clip separately.
  menu.Menuaudiosouce = &music.add<engine::SoundSource>();
  menu.Menuaudioclip = engine::SoundLibrary::standard().find(engine::SoundLibrary::kMenuMusic);

  SceneObject& device = SceneObject::create("DeviceSettings");
  device.add<FullScreenController>();
  device.add<QualitySettingsInGame>();
}

}  // namespace game
