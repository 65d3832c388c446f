/*
 * Carries one run of a level from loading to its result page, using delayed calls known by name.
 * onFirstRun books EnableLevel, which brings in the level, the control canvases and the HUD.
 * Damage enters at SetHealthBar and, once health runs out, books ShowResumePage, which leads to a
 * timed offer or straight to ShowLevelfail. Both endings go through endRun, whose ended_ latch
 * decides which one counts, and then book CALL_LF or CALL_LC. The car is looked up through car()
 * at each use, and scene references are tested first, so absent parts are passed over.
 */
#include "game/level/UIcontrols.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/ads/AdManager.h"
#include "game/common/LevelProgress.h"
#include "game/common/Look.h"
#include "game/common/Page.h"
#include "game/common/PersistedKeys.h"
#include "game/level/LevelComplete.h"
#include "game/level/LevelContainer.h"
#include "game/level/LevelFail.h"
#include "game/level/PlayercontrolUI.h"
#include "game/menus/Levelselection.h"
#include "game/menus/Menupage.h"
#include "game/vehicles/BikeControl.h"
#include "game/vehicles/Bikecontrolinputcontrol.h"
#include "game/vehicles/CheckVehilcestatusnow.h"
#include "game/vehicles/Motrvehilceinputcontrol.h"
#include "packages/carphysics/CarController.h"
#include "packages/tween/Tweens.h"

namespace game {

namespace {

void setShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (engine::SceneObject* o = object.get()) o->setShown(shown);
}

void play(const engine::Ref<engine::SoundSource>& source) {
  if (engine::SoundSource* s = source.get()) s->play();
}

void stop(const engine::Ref<engine::SoundSource>& source) {
  if (engine::SoundSource* s = source.get()) s->stop();
}

// The canvas on the object of a control bridge.
template <class Bridge>
engine::Canvas* canvasOf() {
  // The bridge is reached through its static Obj; the result is null when there is no bridge or
  // its object has no canvas.
  Bridge* bridge = Bridge::Obj.get();
  return bridge ? bridge->object().template get<engine::Canvas>() : nullptr;
}

void hideObjectOf(const engine::Ref<engine::Canvas>& canvas) {
  if (engine::Canvas* c = canvas.get()) c->object().hide();
}

void setTimeScale(float scale) { engine::time().setTimeScale(scale); }

int currentLevel() { return Levelselection::Currentlevel; }

// Health from full (green) through yellow to empty (red).
glm::vec4 healthColour(float health) {
  // The two halves meet at yellow: 0.75 gives an even mix of yellow and green, 0.25 an even mix of
  // red and yellow.
  const glm::vec4 green = look::kGreen, yellow = look::kGold, red = look::kRed;
  return health > 0.5f ? yellow + (green - yellow) * ((health - 0.5f) * 2.f) : red + (yellow - red) * (health * 2.f);
}

// A rewarded video through the ad manager; nothing without one.
void rewardedVideo(engine::Component& owner, RewardVideoCallback::Function onAnswer) {
  // Without a manager onAnswer is not called at all, so a repair, continue or payout that waits on
  // it does not happen.
  if (AdManager* manager = AdManager::instance.get())
    manager->ShowRewardVideoWithCallback(RewardVideoCallback(owner, std::move(onAnswer)));
}

}  // namespace

// ---- stored values

int UIcontrols::_iHelpStatus() { return readStored(keys::Help); }
void UIcontrols::_iHelpStatus(int value) { writeStored(keys::Help, value); }

int UIcontrols::_iLivesCount() { return readStored(keys::Lives); }
void UIcontrols::_iLivesCount(int value) { writeStored(keys::Lives, value); }

int UIcontrols::GetNSetRepairCount() {
  RepairCount = readStored(keys::RepairCount);
  showRepairVideoLabel();
  return RepairCount;
}

void UIcontrols::GetNSetRepairCount(int value) {
  writeStored(keys::RepairCount, value);
  RepairCount = readStored(keys::RepairCount, 0);
  showRepairVideoLabel();
}

// At 0 free repairs RepairCar goes through a video first, which is when this label has to be seen.
void UIcontrols::showRepairVideoLabel() { setShown(watchVideoToRepairTxt, RepairCount <= 0); }

// ---- the start

void UIcontrols::onCreated() {
  // This flag is static and outlives the scene, so a value left by an earlier run would make
  // ShowResumepage refuse the offer in this one.
  LevelComplete::IsShownLvlCompelte = false;
  RepairCount = GetNSetRepairCount();
  CarHealth = 1.f;
}

void UIcontrols::onFirstRun() {
  callLater("EnableLevel", kEnableDelay, [this] { EnableLevel(); });
}

void UIcontrols::EnableLevel() {
  setShown(LoadingObj, false);
  // Levels count from 1 and the container from 0, so level 3 is index 2. ShowMenu hides the level
  // by this same kept index.
  Numm = currentLevel() - 1;
  if (LevelContainer* levels = LevelContainer::mee.get()) levels->showLevel(Numm);
  // A canvas set in the scene stays in use when its bridge is not there.
  if (engine::Canvas* bike = canvasOf<Bikecontrolinputcontrol>()) BikercontrolCanvas = bike;
  if (engine::Canvas* car = canvasOf<Motrvehilceinputcontrol>()) MotrCanvas = car;
  setShown(Loadingset, false);
  hideObjectOf(BikercontrolCanvas);
  hideObjectOf(MotrCanvas);
  play(Playbg);
  play(Playbgambience);
  // Both conditions are tested when the call comes due, not when it is booked.
  callLater("ShowHelp", kHelpDelay, [this] {
    if (currentLevel() == 1 && _iHelpStatus() == 0) setShown(mg_Help, true);
  });
  if (PlayercontrolUI* controls = PlayercontrolUI::Obj.get()) controls->StartGame();
  // Asked only after the level is shown, because its start point makes the vehicle. Without a car
  // the answer is null and the car's parts of the HUD are hidden.
  const bool isCar = car() != nullptr;
  for (const auto& part : CarOnlyHud) setShown(part, isCar);
  showHealth();
  reportPage(PageType::InGame, currentLevel(), Levelselection::Levelreward);
}

// Null while there is no vehicle record, and also when the record holds no car controller, so
// callers must test the result.
carphysics::CarController* UIcontrols::car() {
  CheckVehilcestatusnow* record = PlayercontrolUI::_CheckVehilceref.get();
  return record ? record->_MotrController : nullptr;
}

// ---- help, pause, lives

void UIcontrols::CloseHelp() {
  // Stored, so that EnableLevel leaves the panel closed in later runs of the first level too.
  _iHelpStatus(1);
  setShown(mg_Help, false);
}

void UIcontrols::Showpausepopup() {
  // Scale 0 also holds back delayed calls, which run in game time; whatever leaves the pause has
  // to set it to 1 again.
  setTimeScale(0.f);
  setShown(Pausepage, true);
}

void UIcontrols::Hidepausepopup() {
  setTimeScale(1.f);
  setShown(Pausepage, false);
}

void UIcontrols::ShowLivesPage() {
  setShown(LivesPage, true);
  // The stored number leaves out the life in use: a stored 2 is shown as 3.
  if (engine::TextLabel* text = Text_LivesCount.get())
    text->setText("You have " + std::to_string(_iLivesCount() + 1) + " Lives");
}

void UIcontrols::ResumeGame() {
  setShown(LivesPage, false);
  if (PlayercontrolUI* controls = PlayercontrolUI::Obj.get()) controls->Showcontrols();
}

// ---- the end of a run

bool UIcontrols::endRun() {
  // Nothing in this class sets ended_ back to false, so a new run needs a new component.
  if (ended_) {
    engine::Log::info("the level run has already ended: nothing more happens");
    return false;
  }
  ended_ = true;
  // Nothing more to continue: the offer and a pending one go.
  Showingresumepage = false;
  setShown(Resumepage, false);
  // An offer booked by SetHealthBar may still be waiting out its two seconds; left alone, it would
  // stop the car and hide the controls after the result is settled.
  cancelCalls("ShowResumePage");
  return true;
}

void UIcontrols::Showlevelfailnow() { ShowLevelfail(); }

void UIcontrols::ShowLevelfail() {
  // This test comes before everything else, so a second fail, or a fail after a win, neither
  // reports nor books a page.
  if (!endRun()) return;
  // Giving up from the pause page arrives here at time scale 0, where the delayed CALL_LF would
  // never come due.
  setTimeScale(1.f);
  Hidepausepopup();
  reportAction(Actiontype::Lvl_Fail, currentLevel(), 0);
  callLater("CALL_LF", kResultDelay, [this] { CALL_LF(); });
}

void UIcontrols::CALL_LF() {
  setShown(Showlevelfailobj, true);
  if (LevelFail* page = lvlFailInstance.get()) page->Open();
  // A static of the menu page, so it is still set when the menu scene has replaced this one.
  Menupage::Isfromelevelfail = true;
  stop(Playbg);
  stop(Playbgambience);
  reportPage(PageType::LFPage, currentLevel(), 0);
}

void UIcontrols::Showlevelcomplte() {
  // Shares its latch with ShowLevelfail: after a fail, reaching the finish records no progress and
  // opens no page.
  if (!endRun()) return;
  setTimeScale(1.f);
  reportAction(Actiontype::Lvl_Win, currentLevel(), Levelselection::Levelreward);
  callLater("CALL_LC", kResultDelay, [this] { CALL_LC(); });
}

void UIcontrols::CALL_LC() {
  setShown(Levelcompleteobj, true);
  if (LevelComplete* page = lvlcompleteInstance.get()) page->Open();
  // Progress is recorded here, after the delay, and not at the moment of the win.
  LevelProgress::recordLevelCompleted(currentLevel());
  stop(Playbg);
  stop(Playbgambience);
  reportPage(PageType::LCPage, currentLevel(), Levelselection::Levelreward);
}

void UIcontrols::ShowMenu() {
  if (LevelContainer* levels = LevelContainer::mee.get()) levels->hideLevel(Numm);
  // Leaving from the pause page would otherwise take time scale 0 along into the load.
  setTimeScale(1.f);
  setShown(Getoutofcar, false);
  setShown(Loadingset, true);
  engine::scenes().load("Menu");
}

void UIcontrols::Nextbuttonclicked() {
  setTimeScale(1.f);
  ShowMenu();
  Menupage::Isfromlevelcomplete = true;
}

// ---- the continue offer

void UIcontrols::ShowResumePage() {
  // The way in when health runs out: the car is frozen and the controls hidden before the shared
  // offer in ShowResumepage, whose name differs from this one only in the case of one letter.
  if (carphysics::CarController* c = car())
    if (auto* body = c->object().get<engine::RigidBody>()) body->setKinematic(true);
  if (PlayercontrolUI* controls = PlayercontrolUI::Obj.get()) controls->Hidecontrols();
  ShowResumepage();
}

void UIcontrols::ShowResumepage() {
  // The order of the tests matters: a finished run gets nothing, a run without a save point fails
  // at once, and only what remains gets the offer.
  if (LevelComplete::IsShownLvlCompelte || ended_) return;
  if (!Savepointreached) return ShowLevelfail();
  timervalue = kContinueSeconds;
  Showingresumepage = true;
  setShown(Resumepage, true);
  // A step of zero seconds draws the full ring and the number 7 at once, without waiting for the
  // next physics step.
  countDown(0.f);
}

void UIcontrols::onPhysicsStep() {
  if (engine::input().takeKeyPress(engine::Key::R))
    if (PlayercontrolUI* controls = PlayercontrolUI::Obj.get()) controls->Showcontrols();
  if (Showingresumepage) countDown(engine::time().deltaTime());
}

// Takes the seconds off, redraws the offer and, at zero, turns it into a fail through
// ShowLevelfail.
void UIcontrols::countDown(float seconds) {
  timervalue -= seconds;
  if (engine::UiImage* ring = Resumefillimg.get()) ring->setFillAmount(timervalue / kContinueSeconds);
  // Rounded up, so 6.2 seconds left reads 7 and 0 appears only when time is out. The clamp keeps
  // an overshoot of the last step from showing a negative number.
  if (engine::TextLabel* text = Resumetimertext.get())
    text->setText(std::to_string(int(std::ceil(std::max(timervalue, 0.f)))));
  if (timervalue > 0.f) return;
  Showingresumepage = false;
  setShown(Resumepage, false);
  ShowLevelfail();
}

void UIcontrols::Watchvideonow() {
  // The countdown is not stopped here, so the answer can come after the run has failed;
  // Resumegamenow tests for that itself.
  rewardedVideo(*this, [this](bool rewarded) {
    if (rewarded) Resumegamenow();
  });
}

void UIcontrols::Resumegamenow() {
  if (ended_) return;  // the countdown ran out first: the run has failed
  LevelComplete::IsShownLvlCompelte = false;
  Showingresumepage = false;
  setShown(Resumepage, false);
  if (PlayercontrolUI* controls = PlayercontrolUI::Obj.get()) controls->Showcontrols();
  carphysics::CarController* c = car();
  // The car may be null here; restoreCar accepts that and still resets the health and the HUD.
  if (c) c->repairCar();
  restoreCar(c);
  RepairCount = GetNSetRepairCount();
  reportPage(PageType::InGame, currentLevel(), Levelselection::Levelreward);
}

// ---- health and repair

void UIcontrols::SetHealthBar(float Value) {
  // A head-on hit takes an eighth: from full health three of them leave 0.625, the first value
  // under 0.7, and start the pulse.
  CarHealth -= kDamagePerImpact * Value;
  // The flag keeps further hits from restarting a running pulse; stopRepairPulse clears it.
  if (CarHealth < kPulseBelow && !IsAnimRepairBtn) {
    IsAnimRepairBtn = true;
    if (engine::SceneObject* button = RepairBtn.get()) {
      // The scale is put back to 1 first because the tween runs from 1.1 towards the scale it
      // finds, which an interrupted pulse would have left in between.
      tween::stop(*button);
      button->transform().setLocalScale(glm::vec3(1.f));
      tween::scaleFrom(*button, {.x = 1.1f, .y = 1.1f}, 0.5f,
                       {.ease = tween::Ease::Linear, .loop = tween::LoopType::PingPong, .space = engine::Space::Local});
    }
  }
  if (CarHealth < 0.f) {
    CarHealth = 0.f;
    setShown(OutOfHealthObj, true);
    // Another hit during the wait replaces the booked call, so one offer comes, two seconds after
    // the latest such hit.
    cancelCalls("ShowResumePage");
    callLater("ShowResumePage", kOutOfHealthDelay, [this] { ShowResumePage(); });
  }
  showHealth();
}

void UIcontrols::showHealth() {
  if (engine::UiImage* bar = HealthBar.get()) {
    bar->setFillAmount(CarHealth);
    bar->color = healthColour(CarHealth);
  }
}

void UIcontrols::stopRepairPulse() {
  IsAnimRepairBtn = false;
  if (engine::SceneObject* button = RepairBtn.get()) {
    // Stopping a tween can leave the button part-way through a pulse, hence the reset of its
    // scale.
    tween::stop(*button);
    button->transform().setLocalScale(glm::vec3(1.f));
  }
}

void UIcontrols::restoreCar(carphysics::CarController* c) {
  stopRepairPulse();
  // A repair or a continue answers the loss of health: the offer it had started is off.
  cancelCalls("ShowResumePage");
  setShown(OutOfHealthObj, false);
  CarHealth = 1.f;
  showHealth();
  // Puts the top speed back to the value kept in maxSpeedTemp.
  if (c) c->maxspeed = c->maxSpeedTemp;
}

void UIcontrols::RepairCar() {
  // Tested first, so that without a car no video is played and no repair is used up.
  if (!car()) return;
  RepairCount = GetNSetRepairCount();
  if (RepairCount > 0) return RepairNow();
  rewardedVideo(*this, [this](bool rewarded) {
    if (!rewarded) return;
    // The video adds one repair to the mirror only, and RepairNow stores one less: from a stored 0
    // the mirror becomes 1 and 0 is written back, so the video pays for exactly this repair.
    RepairCount = GetNSetRepairCount() + 1;
    RepairNow();
  });
}

void UIcontrols::RepairNow() {
  carphysics::CarController* c = car();
  if (c) c->repairCar();
  restoreCar(c);
  // Writes the mirror less one, so RepairCount must hold the right number before this method is
  // called.
  GetNSetRepairCount(RepairCount - 1);
}

void UIcontrols::ResetCar() {
  if (carphysics::CarController* c = car()) c->resetCar(true);
}

// ---- stars and coins

void UIcontrols::EnableStars(int count) {
  // A star beyond the HUD's slots still counts (and pays); it has no slot to light.
  if (count < 1 || std::size_t(count) > Stars.size()) return;
  // Stars count from 1: the third lights slot 2 and fires the trigger "Star3".
  setShown(Stars[std::size_t(count - 1)], true);
  if (engine::Animator* animator = Staranimator.get()) animator->setTrigger("Star" + std::to_string(count));
}

void UIcontrols::WatchVideo5000() {
  // Switched off before the video starts, so that repeated presses cannot ask for several payouts.
  if (engine::Button* button = Watch500Btn.get()) button->setInteractable(false);
  rewardedVideo(*this, [](bool rewarded) {
    if (!rewarded) return;
    Menupage::Addcash(kVideoCoins);
    if (AdManager* manager = AdManager::instance.get()) manager->ShowToast(kVideoCoinsToast);
  });
}

// ---- the bike's inputs, when a bike is set here

void UIcontrols::BikeAccelForward(float amount) {
  // With no bike set the input is dropped, not kept for later; the other Bike operations do the
  // same.
  if (BikeControl* bike = bikeScript.get()) bike->accelFwd = amount;
}
void UIcontrols::BikeAccelBack(float amount) {
  if (BikeControl* bike = bikeScript.get()) bike->accelBack = amount;
}
void UIcontrols::BikeSteer(float amount) {
  if (BikeControl* bike = bikeScript.get()) bike->steerAmount = amount;
}
void UIcontrols::BikeHandBrake(bool HBrakeing) {
  if (BikeControl* bike = bikeScript.get()) bike->brake = HBrakeing;
}
void UIcontrols::BikeShift(bool Shifting) {
  if (BikeControl* bike = bikeScript.get()) bike->shift = Shifting;
}

}  // namespace game
