/*
 * Answers the volumes a vehicle enters and the objects it hits with calls on the camera, the
 * level's UI, the player's controls and the props. onTriggerEnter compares the volume's tag with
 * one rule after another and hands the longer reactions to private methods. What has to wait, the
 * end of slow motion and the level check, is left to callLater. The target count links the two
 * callbacks: onCollisionEnter raises it, and CheckLevelstatus judges the run by it after the
 * finish. UI and controls are looked up at the moment of use and tested for null.
 */
#include "game/level/CheckTrigger.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/level/CourseTags.h"
#include "game/level/LevelCamera.h"
#include "game/level/LevelComplete.h"
#include "game/level/OnFootRider.h"
#include "game/level/PlayercontrolUI.h"
#include "game/level/PropCalls.h"
#include "game/level/UIcontrols.h"

namespace game {

namespace {

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// A rider on foot who drives nothing: a parked vehicle hears no volume.
bool parkedWhileOnFoot() {
  // Without controls or without a rider the answer is false, so the vehicle then reacts to volumes
  // as usual.
  PlayercontrolUI* controls = PlayercontrolUI::Obj.get();
  OnFootRider* rider = controls ? controls->_currentplayercontroller.get() : nullptr;
  return rider && !rider->insideVehicle();
}

void disable(const engine::Ref<engine::Canvas>& canvas) {
  if (engine::Canvas* c = canvas.get()) c->setEnabled(false);
}

}  // namespace

void CheckTrigger::onFirstRun() { SaveVehicleposition(transform()); }

void CheckTrigger::SaveVehicleposition(engine::Transform& obj) {
  Savepos = obj.position();
  Saverot = obj.eulerAngles();
}

void CheckTrigger::setMaxTimeScale() { engine::time().setTimeScale(1.f); }

void CheckTrigger::CheckLevelstatus() {
  UIcontrols* level = UIcontrols::Obj.get();
  if (!level) return;
  // Zero already passes: a count that starts at -3 needs three hits to reach 0, and with two it
  // stands at -1 and the level fails.
  if (level->Targetcount < 0)
    level->ShowLevelfail();
  else
    level->Showlevelcomplte();
}

void CheckTrigger::onTriggerEnter(engine::Collider& other) {
  if (parkedWhileOnFoot()) return;
  engine::SceneObject& volume = other.object();
  const std::string_view tag = volume.tag();
  const PropCalls& props = PropCalls::installed();

  if (tag == tags::kCamerachange && LevelCamera::exists()) LevelCamera::changeCameraNow();
  if (tag == tags::kFinishcam) finish(volume);
  if (tag == tags::kRampstart && LevelCamera::exists()) LevelCamera::setHeight(Camheightbeforeramp);
  viewOrPlatform(volume);
  if (tag == tags::kMovingSphere) {
    engine::Log::info("MovingSphere name=" + volume.name());
    PropCalls::run(props.EnableMovement, volume);
  }
  if (tag == tags::kRing) {
    engine::Log::info("Ring name=" + volume.name());
    // The volume is only the sensor; the prop call goes to its parent, and a ring volume without a
    // parent starts nothing.
    if (engine::SceneObject* ring = volume.parent()) PropCalls::run(props.RotateObj, *ring);
  }
  if (tag == tags::kRampend && LevelCamera::exists()) LevelCamera::setHeight(OnGround);
  // Name and tag are tested apart, so a volume that matches by both gets the call twice.
  if (contains(volume.name(), tags::kWalltrigger)) PropCalls::run(props.Enableallbricks, volume);
  if (contains(tag, tags::kWalltrigger)) PropCalls::run(props.Enableallbricks, volume);
  if (tag == tags::kCrash) crash();
  if (tag == tags::kStar) star(volume);
  if (tag == tags::kSavepoint) savePoint(volume);
  if (tag == tags::kWoodenbox) PropCalls::run(props.playwoodeneffect, volume);
}

void CheckTrigger::viewOrPlatform(engine::SceneObject& volume) {
  const std::string_view tag = volume.tag();
  const bool camera = LevelCamera::exists();
  if (tag == tags::kLongview2) {
    engine::Log::info("LongView");
    if (camera) LevelCamera::setView(1);
    engine::time().setTimeScale(kLongViewTimeScale);
    // Counted in game time, 3 s at a time scale of 0.3 last 10 real seconds. Entering a
    // "NormalView" volume earlier sets the scale to 1 at once, and this call then sets the same
    // value again.
    callLater("setMaxTimeScale", kLongViewSeconds, [this] { setMaxTimeScale(); });
  } else if (tag == tags::kLongview || tag == tags::kTopView) {
    engine::Log::info("LongView");
    if (camera) LevelCamera::setView(3);
  } else if (tag == tags::kNormalView) {
    engine::Log::info("LongView");
    if (camera) LevelCamera::setView(-1);
    engine::time().setTimeScale(1.f);
  } else if (tag == tags::kMovingObj) {
    engine::Log::info("MovingObj name=" + volume.name());
    engine::SceneObject* platform = volume.parent();
    // As a child of the platform the vehicle is carried along until "MoveExit" detaches it. A
    // volume without a parent passes null here, which is the same call "MoveExit" makes.
    object().setParent(platform);
    if (platform) PropCalls::run(PropCalls::installed().move1, *platform);
  } else if (tag == tags::kMoveExit) {
    engine::Log::info("MoveExit name=" + volume.name());
    object().setParent(nullptr);
  }
}

void CheckTrigger::finish(engine::SceneObject& volume) {
  if (LevelCamera::exists()) LevelCamera::finishCam(object());
  if (UIcontrols* level = UIcontrols::Obj.get()) {
    disable(level->MotrCanvas);
    disable(level->BikercontrolCanvas);
  }
  if (PlayercontrolUI* controls = PlayercontrolUI::Obj.get()) controls->Hidecontrols();
  // Raised at once, 3 s before CheckLevelstatus chooses between complete and failed: it tells that
  // the finish was crossed, not that the level was won.
  LevelComplete::IsShownLvlCompelte = true;
  callLater("CheckLevelstatus", kLevelCheckSeconds, [this] { CheckLevelstatus(); });
  volume.hide();  // the finish fires once
}

void CheckTrigger::crash() {
  // Must stay first: while the camera is told not to follow, a crash changes nothing, whereas past
  // this line the body is frozen and the controls are gone.
  if (LevelCamera::dontFollowNow()) return;
  if (auto* body = object().get<engine::RigidBody>()) body->setKinematic(true);
  if (PlayercontrolUI* controls = PlayercontrolUI::Obj.get()) controls->Hidecontrols();
  if (UIcontrols* level = UIcontrols::Obj.get()) level->ShowResumepage();
}

void CheckTrigger::star(engine::SceneObject& volume) {
  // Hidden before the UI is looked up, so the star disappears even in a scene that has no UI to
  // count it.
  volume.hide();
  UIcontrols* level = UIcontrols::Obj.get();
  if (!level) return;
  if (engine::SceneObject* sparkle = level->Starparticle.get()) {
    sparkle->transform().setPosition(volume.transform().position());
    sparkle->hide();  // shown again, it bursts again for this star
    sparkle->show();
  }
  level->CollectedStars += 1;
  // Takes the raised total, not the number of this star: the third one collected passes 3 when the
  // count began at 0.
  level->EnableStars(level->CollectedStars);
}

void CheckTrigger::savePoint(engine::SceneObject& volume) {
  // Stores the pose of the volume, not of the vehicle passing through it, so the way a save point
  // is placed and turned in the course decides how a continued run starts.
  SaveVehicleposition(volume.transform());
  UIcontrols* level = UIcontrols::Obj.get();
  if (!level) return;
  if (engine::SceneObject* marker = level->savepointobj.get()) marker->show();
  level->Savepointreached = true;
}

void CheckTrigger::onCollisionEnter(const engine::Collision& collision) {
  engine::SceneObject& other = collision.object();
  if (!other.compareTag(tags::kMakeKinematicfalse)) return;
  if (auto* body = other.get<engine::RigidBody>()) body->setDrag(0.f);
  if (UIcontrols* level = UIcontrols::Obj.get()) level->Targetcount += 1;
}

}  // namespace game
