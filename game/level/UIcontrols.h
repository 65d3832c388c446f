#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Animator;
class Button;
class Canvas;
class SoundSource;
class TextLabel;
class UiImage;
}  // namespace engine
namespace carphysics {
class CarController;
}

namespace game {

class BikeControl;
class LevelComplete;
class LevelFail;

// The level run controller of the level scene. A second after the scene starts it
// shows the chosen level (whose start point makes the vehicle), hands the camera and the
// controls to the vehicle and starts the music; it runs the HUD (car health, stars, the
// repair button, help, pause, lives), offers a timed continue by video after a crash past a
// save point, and ends the run on the level-complete or level-fail page. Leaving always
// loads the menu scene. Every step is reported to the ad manager where it says so.
//
// A run ends once: the first of complete or fail wins, and what comes later (another
// crash, giving up, a countdown or a video that ends after it) changes nothing and pays
// nothing more.
class UIcontrols : public engine::Component {
 public:
  static inline engine::Ref<UIcontrols> Obj;

  static constexpr float kEnableDelay = 1.f;         // s after the start: the level is shown
  static constexpr float kHelpDelay = 0.2f;          // s after that: the first level's help
  static constexpr float kResultDelay = 0.5f;        // s from the win or fail to its page
  static constexpr float kOutOfHealthDelay = 2.f;    // s from running out of health to the offer
  static constexpr float kContinueSeconds = 7.f;     // the continue countdown
  static constexpr float kDamagePerImpact = 0.125f;  // health a head-on hit takes
  static constexpr float kPulseBelow = 0.7f;         // health under which the repair button pulses
  static constexpr int kVideoCoins = 5000;
  static constexpr const char* kVideoCoinsToast = " Congratulations 5000 coins added!";

  // Scene objects and parts of the HUD, set by the scene.
  engine::Ref<engine::SceneObject> LoadingObj;     // hidden when the level is shown
  engine::Ref<engine::SceneObject> Starparticle;   // moved to a collected star and shown
  engine::Ref<engine::Canvas> MotrCanvas;          // the car controls (taken from their bridge)
  engine::Ref<engine::Canvas> BikercontrolCanvas;  // the bike controls (likewise)
  engine::Ref<BikeControl> bikeScript;             // the bike this class's Bike* operations drive
  int CollectedStars = 0;
  engine::Ref<engine::SceneObject> Pausepage;
  engine::Ref<engine::SceneObject> Showlevelfailobj;
  engine::Ref<engine::SceneObject> Resumepage;  // the continue offer
  engine::Ref<engine::SceneObject> Levelcompleteobj;
  engine::Ref<engine::SceneObject> savepointobj;  // "save point reached"
  engine::Ref<engine::SceneObject> Loadingset;    // the loading screen on the way out
  engine::Ref<engine::SceneObject> Getoutofcar;
  engine::Ref<engine::SceneObject> LivesPage;
  bool Showingresumepage = false;                  // the continue countdown runs
  engine::Ref<engine::UiImage> Resumefillimg;      // the countdown ring: remaining / 7
  engine::Ref<engine::TextLabel> Resumetimertext;  // the countdown's seconds
  int Targetcount = 0;                             // a negative count at the finish fails the level
  engine::Ref<engine::SoundSource> Playbg;
  engine::Ref<engine::SoundSource> Playbgambience;
  std::vector<engine::Ref<engine::SceneObject>> Stars;  // slot n - 1 lights for the n-th star
  engine::Ref<engine::Animator> Staranimator;           // triggers "Star1", "Star2", ...
  bool Savepointreached = false;
  engine::Ref<engine::UiImage> HealthBar;  // fill = CarHealth
  engine::Ref<engine::SceneObject> watchVideoToRepairTxt;
  int RepairCount = 0;  // free repairs left, the mirror of "RepairCount"
  engine::Ref<LevelComplete> lvlcompleteInstance;
  engine::Ref<LevelFail> lvlFailInstance;
  engine::Ref<engine::SceneObject> OutOfHealthObj;
  engine::Ref<engine::SceneObject> RepairBtn;  // pulses while the car is damaged
  engine::Ref<engine::SceneObject> mg_Help;    // the first level's help
  engine::Ref<engine::Button> Watch500Btn;
  engine::Ref<engine::TextLabel> Text_LivesCount;
  // Parts of the HUD that only a car uses (health, repair, reset): hidden for a bike.
  std::vector<engine::Ref<engine::SceneObject>> CarOnlyHud;

  // "Help": 1 once the first-level help panel has been closed.
  static int _iHelpStatus();
  static void _iHelpStatus(int value);
  // "Lives": nothing in the game writes it.
  static int _iLivesCount();
  static void _iLivesCount(int value);
  // Reading loads "RepairCount" (1 when missing) into RepairCount; writing stores the
  // value and loads it back (0 when missing). Both show or hide the repair-video label.
  int GetNSetRepairCount();
  void GetNSetRepairCount(int value);

  // The level comes in (1 s after the start).
  void EnableLevel();
  void CloseHelp();
  void Showpausepopup();
  void Hidepausepopup();
  // Giving up.
  void Showlevelfailnow();
  void ShowLevelfail();
  void CALL_LF();
  void Showlevelcomplte();
  void CALL_LC();
  // After a crash: the continue offer when a save point was passed, else the fail path.
  void ShowResumepage();
  void Watchvideonow();
  void Resumegamenow();
  void WatchVideo5000();
  // A damaging hit on the car, `Value` from 0 (grazing) to 1 (head-on).
  void SetHealthBar(float Value);
  void RepairCar();
  void ResetCar();
  void EnableStars(int count);
  void ShowLivesPage();
  void ResumeGame();
  void ShowMenu();
  void Nextbuttonclicked();
  void BikeAccelForward(float amount);
  void BikeAccelBack(float amount);
  void BikeSteer(float amount);
  void BikeHandBrake(bool HBrakeing);
  void BikeShift(bool Shifting);

  float carHealth() const { return CarHealth; }
  float remainingContinueTime() const { return timervalue; }
  bool repairPulseRunning() const { return IsAnimRepairBtn; }
  // The run has reached its win or its fail.
  bool runEnded() const { return ended_; }

  void onCreated() override;
  void onFirstRun() override;
  void onPhysicsStep() override;

 private:
  // Health out: the car stops, the joystick goes, the continue offer (2 s after).
  void ShowResumePage();
  void RepairNow();
  void stopRepairPulse();
  // Full health again: no pulse, no out-of-health notice or pending offer.
  void restoreCar(carphysics::CarController* car);
  void showHealth();
  void showRepairVideoLabel();
  void countDown(float seconds);
  // The first of win and fail ends the run; false when it had already ended.
  bool endRun();
  static carphysics::CarController* car();

  int Numm = 0;
  float timervalue = kContinueSeconds;
  float CarHealth = 1.f;
  bool IsAnimRepairBtn = false;
  bool ended_ = false;
};

}  // namespace game
