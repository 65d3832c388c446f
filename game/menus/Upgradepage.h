#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/common/Page.h"

namespace engine {
class Button;
class TextLabel;
class UiImage;
}  // namespace engine

namespace game {

class ButtonLook;

// The vehicle showroom: the player browses the vehicles on a carousel, buys locked ones
// with cash and picks the one to drive; its play button leads on to the level selection,
// whose choice comes back here (PlaYnow) to store the vehicle and load the level.
class Upgradepage : public Page<Upgradepage, Starts::Hidden> {
 public:
  // The stats the showroom shows for a vehicle, 0..1; speed, acceleration and braking
  // are shown as percentages. How they are measured: docs/ARCHITECTURE.md, the vehicles.
  struct Vehicles {
    float speed = 0.f;
    float acceleration = 0.f;
    float handling = 0.f;
    float braking = 0.f;
  };

  // The page's controls on `screen` (the carousel of models is the scene's).
  static Upgradepage& build(engine::SceneObject& screen);

  static inline engine::Ref<Upgradepage> Obj;
  // Showroom index of the vehicle chosen last; the showroom opens on it. Lives for the
  // whole run, across scene changes; not stored.
  static int playingCarNum;

  static constexpr float kCarouselStep = 20.f;      // units between two vehicles along x
  static constexpr float kCarouselSpeed = 5.f;      // share of the way covered per second
  static constexpr float kLeftVehicleSeconds = 0.2f;  // the vehicle left stays this long
  static constexpr std::string_view kLevelScene = "FinalScene";

  // Set on the scene object; one entry per vehicle, in showroom order.
  std::vector<engine::Ref<engine::SceneObject>> Allvehicles;  // the display models
  std::vector<Vehicles> Upgradevehicles;
  std::vector<int> Vehicleprices;
  std::vector<std::string> Vehiclenames;  // resource names, handed to the level scene
  std::vector<std::string> VehicleNameToDisplay;
  engine::Ref<engine::SceneObject> Parentobj;  // the carousel carrying the models
  engine::Ref<engine::Button> Playbtn;
  engine::Ref<engine::Button> Buybtn;
  engine::Ref<engine::SceneObject> LockImage;
  engine::Ref<engine::SceneObject> Lockbackgrounimg;  // behind a locked vehicle's price
  engine::Ref<engine::TextLabel> Costtext;
  engine::Ref<engine::TextLabel> VehicleName;
  engine::Ref<engine::TextLabel> SpeedPercentage;
  engine::Ref<engine::TextLabel> AccelPercentage;
  engine::Ref<engine::TextLabel> BrakingPercentage;
  std::array<engine::Ref<engine::UiImage>, 3> StatBars;  // speed, acceleration, braking, filled by the stat
  engine::Ref<ButtonLook> Prevbtn;
  engine::Ref<ButtonLook> Nextbtn;
  std::array<engine::Ref<engine::SceneObject>, 2> UnlockWatcObj;  // shown while a granted vehicle is presented
  engine::Ref<engine::SceneObject> FreeVehicleBtn;  // the free-vehicle offer's button, hidden when nothing is locked
  engine::Ref<engine::SceneObject> Loadingset;      // the loading overlay while the level loads
  engine::Ref<engine::TextLabel> Cashtext;

  int currentvehicle = 0;
  glm::vec3 pos{0.f};  // where the carousel is heading

  // The index of the last vehicle.
  int lastVehicle() const;

  void ShowUpgradepagenow();
  void CheckVehicle();
  void CheckCash();
  void Nextclicked();
  void Prevclicked();
  void Purchasebuttonclicked();
  void Playbuttonclicked();
  // The back button: to the main menu.
  void ShowLevelselection();
  // Stores the shown vehicle for the level scene and starts loading it.
  void PlaYnow();
  void CheckVehicleWatch();
  void HideDataaa();
  void Showcurrentvehicle();
  void Hideall();
  void Hidepage();
  // The previous and next buttons, seen or not (the free-vehicle offer hides them).
  void setBrowseButtonsShown(bool shown);

  void onFirstRun() override;
  void onAfterFrame() override;

 private:
  void showModel(int vehicle, bool shown);
  engine::Routine hideLeftVehicle(int vehicle);
};

}  // namespace game
