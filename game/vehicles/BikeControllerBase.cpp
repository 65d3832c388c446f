/*
 * Drives a two-wheeled bike through wheel colliders in a fixed order each physics step: speed and
 * inputs come first, then the gearbox and throttle direction, then the front and rear wheel
 * passes, and last the engine rpm, motor torque and steering angles. Frames take the manual gear
 * keys, pose the visible parts and hold the rigid body upright, working from what the last step
 * left. The two wheel passes share the slip and the boost reserve, so these advance twice per
 * step. Set-up has to build both wheels before either callback can run.
 */
#include "game/vehicles/BikeControllerBase.h"

#include <cmath>

#include "engine/audio/SoundSource.h"
#include "engine/core/Euler.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/common/MathHelpers.h"
#include "game/vehicles/BikeEffects.h"
#include "game/vehicles/SkidMarks.h"

namespace game {

namespace {

constexpr float kMaxRpm = 5500.f;          // wanted wheel rpm at full throttle; engine rpm limit
// Falling back 300 rpm makes an engine held at the limit saw between the two values.
constexpr float kRpmAfterLimiter = 5200.f;  // where the engine falls back when it passes the limit
constexpr float kRollingResistance = 3000.f;  // N·m of brake with the throttle released
constexpr float kOverSpeedBrake = 2000.f;     // N·m of brake past a speed limit
constexpr float kGroundedAngularDrag = 10.f;
constexpr float kAirAngularDrag = 1.f;
constexpr glm::vec3 kAirCentreOfMass{0.f, 0.2f, 0.f};
constexpr glm::vec3 kAirForce{0.f, -10000.f, 0.f};  // N, once per wheel pass while both wheels are up

// Gear-change times are compared on this clock; shiftDelay begins at 0, so the first change is not
// held back.
float levelClock() { return float(engine::time().sinceSceneLoad()); }

}  // namespace

// ---- set-up -------------------------------------------------------------------------

void BikeControllerBase::onCreated() {
  // Neutral starts engaged and cuts the motor torque. Automatic shifts never clear it, so it must
  // be cleared here.
  if (bikeSetting.automaticGear) NeutralGear = false;
  myRigidbody = object().get<engine::RigidBody>();
  // The rest rotation is kept so that onFrame can build the bar's pose from it afresh instead of
  // piling one turn on another.
  if (bikeSetting.bikeSteer) SteerRotation = bikeSetting.bikeSteer->localRotation();

  const ConnectWheel& parts = bikeWheels.wheels;
  buildWheel(0, parts.wheelFront, parts.AxleFront, false, bikeSetting.maxSteerAngle);
  buildWheel(1, parts.wheelBack, parts.AxleBack, true, 0.f);

  const WheelSetting& ws = bikeWheels.setting;
  for (WheelComponent& w : wheels) {
    engine::Transform& t = w.collider->transform();
    // Dropping the sideways offset puts both colliders in the bike's centre plane.
    t.setLocalPosition({0.f, t.localPosition().y, t.localPosition().z});
    engine::WheelCollider& c = *w.collider;
    c.suspensionDistance = ws.Distance;
    c.suspensionSpring.spring = bikeSetting.springs;
    c.suspensionSpring.damper = bikeSetting.dampers;
    c.radius = ws.Radius;
    c.mass = ws.Weight;
    // The extremum values keep the wheel collider's own.
    c.forwardFriction = {0.4f, c.forwardFriction.extremumValue, 0.8f, 0.5f, bikeSetting.stiffness};
    c.sidewaysFriction = {0.2f, c.sidewaysFriction.extremumValue, 0.5f, 0.75f, bikeSetting.stiffness};
  }
}

// The collider gets an object of its own, at the mesh's position but with the bike's rotation, so
// spinning the mesh later does not turn the collider.
void BikeControllerBase::buildWheel(int index, engine::Transform* mesh, engine::Transform* axle, bool drive,
                                    float maxSteer) {
  WheelComponent& w = wheels[std::size_t(index)];
  engine::SceneObject& holder = engine::SceneObject::create(mesh->object().name() + "WheelCollider", &object());
  holder.transform().setPosition(mesh->position());
  holder.transform().setRotation(transform().rotation());
  holder.setLayer(wheelColliderLayer());
  w.wheel = mesh;
  w.axle = axle;
  w.drive = drive;
  w.collider = &holder.add<engine::WheelCollider>();
  w.pos_y = holder.transform().localPosition().y;
  w.maxSteer = maxSteer;
  // The axle's position at this moment becomes the rest height around which groundContact moves
  // it.
  w.startPos = axle->localPosition();
  w.meshCollider = mesh->object().get<engine::Collider>();
}

// ---- gear changes -------------------------------------------------------------------

float BikeControllerBase::ratio(int gear) const {
  const auto& gears = bikeSetting.gears;
  if (gears.empty()) return 0.f;
  // Out-of-range gears take the nearest end: with five ratios, gear 7 reads entry 4.
  return gears[std::size_t(clamp(float(gear), 0.f, float(gears.size() - 1)))];
}

// A refused change returns before the sound and the timers. With a manual gearbox, presses from
// reverse go to neutral, then first, then up one gear at a time; neutral is gear 0 with
// NeutralGear set. An empty ratio table makes the top gear -1, so up-shifts are refused.
void BikeControllerBase::ShiftUp() {
  const float now = levelClock();
  if (now < shiftDelay || currentGear >= int(bikeSetting.gears.size()) - 1) return;
  BikeEffects::gearChange(bikeSounds);
  if (bikeSetting.automaticGear || currentGear != 0) {
    ++currentGear;
  } else if (NeutralGear) {
    currentGear = 1;
    NeutralGear = false;
  } else {
    NeutralGear = true;  // reverse to neutral; the gear stays 0
  }
  // The long wait lets the rpm settle before automaticGearbox, which asks again each step, can
  // climb another gear.
  shiftDelay = now + 1.0f;
  shiftTime = 1.f;
}

void BikeControllerBase::ShiftDown() {
  const float now = levelClock();
  if (now < shiftDelay || (currentGear <= 0 && !NeutralGear)) return;
  BikeEffects::gearChange(bikeSounds);
  if (bikeSetting.automaticGear) {
    // The automatic gearbox never sets neutral; should someone else have set it in
    // reverse, the gear still never goes below reverse.
    if (currentGear > 0) --currentGear;
  } else if (currentGear == 0) {
    NeutralGear = false;  // neutral to reverse
  } else if (currentGear >= 2) {
    --currentGear;
  } else if (!NeutralGear) {
    currentGear = 0;  // first to neutral
    NeutralGear = true;
  }
  // The engine sound takes 0.1 off per step, so a down-shift holds back the high layer for about
  // 20 steps and an up-shift for about 10.
  shiftTime = 2.f;
  shiftDelay = now + 0.1f;
}

// Reads the table without interpolation: 2600 rpm / 250 truncates to entry 10, which is 0.8, and
// from 5250 rpm up the last entry, 0.05, applies.
float BikeControllerBase::efficiencyAt(float rpm) const {
  const float index = clamp(std::trunc(rpm / efficiencyTableStep), 0.f, float(kEfficiencyEntries - 1));
  return efficiencyTable[std::size_t(index)];
}

// ---- the physics step ---------------------------------------------------------------

void BikeControllerBase::onPhysicsStep() {
  const float dt = engine::time().deltaTime();
  readSpeed();
  holdBody();
  if (!drivenByAi()) readInputs();
  BikeEffects::brakeLights(bikeLights, accel, speed);
  if (bikeSetting.automaticGear) automaticGearbox();

  // Standing still in gear 0 turns the pedals round: the back pedal drives backwards.
  if (speed < 1.f) Backward = true;
  // The reverse ratio has to be negative for this: at -4 the threshold is 40, and below it an
  // accel of -1 becomes 1, which times the negative ratio gives backward torque. The brake lights
  // and the gearbox have already used the pedal as pressed; everything after this sees the turned
  // value.
  if (currentGear != 0)
    Backward = false;
  else if (Backward && speed < ratio(0) * -10.f)
    accel = -accel;

  // Closes a tenth of the gap each step: full throttle from rest gives 550, then 1045, nearing
  // 5500.
  wantedRPM = accel * kMaxRpm * 0.1f + wantedRPM * 0.9f;

  float rpmSum = 0.f;
  int drivenWheels = 0;
  // Front before rear, so that grounded ends the step with the rear wheel's result.
  for (int i = 0; i < 2; ++i) wheelPass(i, dt, rpmSum, drivenWheels);
  updateEngineRpm(rpmSum, drivenWheels);

  // The rpm must be updated first, as the efficiency is read at it. For example, 100 of power in a
  // ratio of 4 at 2600 rpm gives 100 × 4 × 0.8 = 320.
  torqueAndSteering(curTorque * ratio(currentGear) * efficiencyAt(motorRPM));
  BikeEffects::engineSound(bikeSounds, {Pitch, PitchDelay, shiftTime}, motorRPM, bikeSetting.idleRPM,
                           bikeSetting.shiftUpRPM, currentGear, accel);
}

void BikeControllerBase::readSpeed() {
  // The pinned 50 fails the boost's test for more than 50, so a bike driven this way never boosts.
  speed = drivenByAi() ? 50.f : glm::length(myRigidbody->velocity()) * kSpeedFactor;
}

// Runs before the wheel passes because groundContact may swap the centre of mass in flight; this
// puts the normal one back at the next step.
void BikeControllerBase::holdBody() {
  if (crash) {
    myRigidbody->setConstraints(engine::BodyConstraints::None);
    myRigidbody->setCenterOfMass(glm::vec3(0.f));
  } else {
    myRigidbody->setConstraints(engine::BodyConstraints::FreezeRotationZ);
    myRigidbody->setCenterOfMass(bikeSetting.shiftCentre);
  }
}

void BikeControllerBase::readInputs() {
  // Zero throttle also makes an unridden bike hold itself, through the rolling resistance in
  // brakesAndSlip.
  if (!activeControl) {
    accel = 0.f;
    steer = 0.f;
    shift = false;
    brake = false;
    return;
  }
  switch (controlMode) {
    case ControlMode::touch:
      // brake and shift stay as the on-screen buttons last wrote them.
      accel = accelFwd != 0.f ? accelFwd : accelBack;
      steer = stepToward(steer, steerAmount, 0.07f);
      break;
    case ControlMode::simple: {
      // Cleared ahead of the crash test, so a crashed bike gets no throttle, boost or handbrake in
      // this mode.
      accel = 0.f;
      shift = false;
      brake = false;
      if (crash) {
        steer = 0.f;
        break;
      }
      const engine::Input& in = engine::input();
      steer = stepToward(steer, in.axis("Horizontal"), 0.1f);
      accel = in.axis("Vertical");
      brake = in.button("Jump");
      shift = in.key(engine::Key::LeftShift) || in.key(engine::Key::RightShift);
      break;
    }
    default:
      break;  // a mode this controller does not know leaves the inputs as they are
  }
}

// Reverse and first swap only near standstill and on the matching pedal, so pressing the back
// pedal while rolling forward brakes instead. Low rpm cannot drop first into reverse, since that
// branch needs gear 2 or higher.
void BikeControllerBase::automaticGearbox() {
  if (currentGear == 0 && accel > 0.f) {
    if (speed < 5.f) ShiftUp();
  } else if (currentGear == 1 && accel < 0.f) {
    if (speed < 1.f) ShiftDown();
  } else if (motorRPM > bikeSetting.shiftUpRPM && accel > 0.f && speed > 10.f && !brake) {
    ShiftUp();
  } else if (motorRPM < bikeSetting.shiftDownRPM && currentGear >= 2) {
    ShiftDown();
  }
}

void BikeControllerBase::wheelPass(int index, float dt, float& rpmSum, int& drivenWheels) {
  WheelComponent& w = wheels[std::size_t(index)];
  engine::WheelCollider& collider = *w.collider;
  const bool rear = index == 1;

  // What the engine feels from the driven wheel.
  if (w.drive) {
    // In neutral the throttle alone feeds the engine: with idle at 1000, full throttle adds 2000,
    // before the gear ratio.
    if (NeutralGear)
      rpmSum += bikeSetting.idleRPM * 2.f * accel;
    else if (brake && currentGear < 2)
      rpmSum += accel * bikeSetting.idleRPM;
    else
      rpmSum += collider.rpm();
    ++drivenWheels;
  }

  // After a crash the wheel meshes collide instead of the wheel colliders.
  collider.setEnabled(!crash);
  if (w.meshCollider) w.meshCollider->setEnabled(crash);

  brakesAndSlip(w, rear);
  if (rear) {
    // brakesAndSlip has to come first: slip starts at 0 and must be moved off it before this
    // division. A slip of 2 halves the rear stiffness.
    const float grip = bikeSetting.stiffness / slip;
    collider.forwardFriction.stiffness = grip;
    collider.sidewaysFriction.stiffness = grip;
  }

  boostPass(dt);

  // Each rpm is 6 degrees a second: 300 rpm over a 0.02 s step turns the mesh 36 degrees.
  w.rotation = wrap(w.rotation + dt * collider.rpm() * 360.f / 60.f, 360.f);
  w.wheel->setLocalRotation(engine::quatFromEuler({w.rotation, 0.f, 0.f}));

  groundContact(index, w);
}

// The back pedal brakes both wheels, the handbrake only the rear. Handbrake with throttle pulls
// slip toward slipBrake, faster the wider the throttle; the other braking cases bring it back to
// 1, ten times slower while moving than at a standstill.
void BikeControllerBase::brakesAndSlip(WheelComponent& w, bool rear) {
  engine::WheelCollider& collider = *w.collider;
  if (accel < 0.f || (brake && rear)) {
    if (brake && accel > 0.f)
      slip = lerp(slip, bikeSetting.slipBrake, accel * 0.01f);
    else
      slip = lerp(slip, 1.f, speed > 1.f ? 0.002f : 0.02f);
    // Zeroing the target makes torqueAndSteering cut the motor on a turning wheel in this same
    // step, and the throttle must build up again from nothing.
    wantedRPM = 0.f;
    collider.brakeTorque = bikeSetting.brakePower;
    w.rotation = w_rotate;  // the wheel mesh stops spinning
  } else if (brake) {
    // The front wheel while the handbrake is held: its torques stay as they were.
  } else {
    collider.brakeTorque = accel != 0.f ? 0.f : kRollingResistance;
    slip = lerp(slip, 1.f, 0.02f);
    w_rotate = w.rotation;
  }
}

// Runs once per wheel, so the rates double: a full reserve of 100 drains at 20 a second and lasts
// 5 seconds, and refilling it takes 10. Once empty, the boost stays disarmed until the reserve is
// back above 20, which keeps a held button from flickering at 0.
void BikeControllerBase::boostPass(float dt) {
  if (shift && currentGear > 1 && speed > 50.f && shifmotor) {
    shifting = true;
    if (powerShift == 0.f) shifmotor = false;
    powerShift = stepToward(powerShift, 0.f, dt * 10.f);
    // Reaching 0 brings back normal power at once, though shifting stays true through the next
    // pass, which disarms the boost.
    curTorque = powerShift > 0.f ? bikeSetting.shiftPower : bikeSetting.bikePower;
  } else {
    shifting = false;
    if (powerShift > 20.f) shifmotor = true;
    powerShift = stepToward(powerShift, 100.f, dt * 5.f);
    curTorque = bikeSetting.bikePower;
  }
  BikeEffects::boost(bikeSounds, bikeParticles, shifting, powerShift, dt);
}

void BikeControllerBase::groundContact(int index, WheelComponent& w) {
  engine::WheelCollider& collider = *w.collider;
  const bool rear = index == 1;
  const float travel = bikeWheels.setting.Distance;
  const glm::vec3 axleAt = w.axle->localPosition();
  float height = axleAt.y;
  engine::WheelHit hit;
  // During a wheelie the front wheel counts as airborne even if its collider still reports ground.
  const bool touching = collider.groundHit(hit) && (rear || Wheelie == 0.f);
  if (touching) {
    surfaceEffects(index, w, hit);
    // Bring the wheel mesh down onto the ground, within the travel around its rest height.
    const float d = glm::dot(w.wheel->position() - hit.point, transform().up());
    // Here d is the mesh's height above the contact point along the bike's up axis. With a radius
    // of 0.3 and d at 0.35 the wheel floats 0.05 too high, so the axle drops by that much.
    height = clamp(axleAt.y - (d - collider.radius), w.startPos.y - travel, w.startPos.y + travel);
    myRigidbody->setAngularDrag(crash ? 0.f : kGroundedAngularDrag);
    grounded = true;
    if (auto* marks = collider.object().get<SkidMarks>()) marks->setEnabled(true);
  } else {
    grounded = false;
    if (auto* marks = collider.object().get<SkidMarks>()) marks->setEnabled(false);
    BikeEffects::stopParticles(particleParts[std::size_t(index)]);
    height = w.startPos.y - travel;  // the wheel hangs
    if (!wheels[0].collider->isGrounded() && !wheels[1].collider->isGrounded()) {
      // Set again in each airborne step because holdBody restores the normal centre. The drag has
      // no such reset and stays low until a wheel touches.
      myRigidbody->setCenterOfMass(kAirCentreOfMass);
      myRigidbody->setAngularDrag(kAirAngularDrag);
      myRigidbody->addForce(kAirForce);
    }
  }
  w.axle->setLocalPosition({axleAt.x, height, axleAt.z});
}

void BikeControllerBase::surfaceEffects(int index, const WheelComponent& w, const engine::WheelHit& hit) {
  const std::string& prefab = bikeParticles.brakeParticlePrefab;
  if (prefab.empty()) return;
  WheelParticle& parts = particleParts[std::size_t(index)];
  // Made on first contact, not at set-up; one failure ends the attempts for both wheels.
  if (!Particle[std::size_t(index)] && !particlePrefabFailed) makeWheelParticle(index, w);
  if (!parts.exists()) return;
  const WheelOnGround wheel{hit.collider ? std::string_view(hit.collider->object().tag()) : std::string_view(),
                            hit.sidewaysSlip, index == 1};
  BikeEffects::surface(parts, bikeSetting.hitGround, wheel, brake, accel, speed, engine::time().deltaTime());
}

void BikeControllerBase::makeWheelParticle(int index, const WheelComponent& w) {
  auto made = engine::templates().create(bikeParticles.brakeParticlePrefab, w.wheel->position(),
                                         glm::quat(1.f, 0.f, 0.f, 0.f), &object());
  if (!made) {
    // Reported by the template library; the bike rides on without wheel particles.
    particlePrefabFailed = true;
    return;
  }
  engine::SceneObject& o = **made;
  o.setName("WheelParticle");
  // A plain source: the surface effects change its clip only while it is silent, so a
  // skid must play to its end for the rolling clip to come back.
  auto& sound = o.add<engine::SoundSource>();
  sound.setSpatial(true);
  // Filling the slot even when the object has no emitter keeps another from being made at each
  // contact; exists() then skips the effects.
  Particle[std::size_t(index)] = &o;
  particleParts[std::size_t(index)] = {o.getInChildren<engine::ParticleEmitter>(true), &sound};
}

void BikeControllerBase::updateEngineRpm(float rpmSum, int drivenWheels) {
  const float average = drivenWheels > 1 ? rpmSum / float(drivenWheels) : rpmSum;
  // Only a twentieth of the new value enters per step, which smooths gear jumps: wheel rpm 500 at
  // ratio 4 is 2000, so an engine at 1000 moves to 1050. The absolute value keeps rpm positive in
  // reverse.
  motorRPM = motorRPM * 0.95f + std::fabs(average * ratio(currentGear)) * 0.05f;
  if (motorRPM > kMaxRpm) motorRPM = kRpmAfterLimiter;
}

void BikeControllerBase::torqueAndSteering(float driveTorque) {
  // Steering is reduced only above a speed equal to maxSteerAngle: with 30, speed 60 gives a scale
  // of 2 and at most 15 degrees.
  const float speedScale = clamp(speed / bikeSetting.maxSteerAngle, 1.f, bikeSetting.maxSteerAngle);
  for (WheelComponent& w : wheels) {
    engine::WheelCollider& c = *w.collider;
    if (w.drive) {
      const bool underLimit = (speed < bikeSetting.LimitForwardSpeed && currentGear > 0) ||
                              (speed < bikeSetting.LimitBackwardSpeed && currentGear == 0);
      // A wheel already turning faster than the throttle asks for gets no torque, so wantedRPM
      // acts as a governor.
      if (std::fabs(c.rpm()) > std::fabs(wantedRPM) || brake || accel == 0.f || NeutralGear) {
        c.motorTorque = 0.f;
      } else if (underLimit) {
        // Carrying over nine tenths of the old torque lets it build: a steady 100 gives 100, 190,
        // 271 and nears 1000.
        c.motorTorque = driveTorque + c.motorTorque * 0.9f;
      } else {
        c.motorTorque = 0.f;
        // brakesAndSlip rewrites the driven wheel's brake torque in the next step, so this brake
        // lasts only while the limit is exceeded.
        c.brakeTorque = kOverSpeedBrake;
      }
    }
    c.steerAngle = steer * w.maxSteer / speedScale;
  }
}

// ---- each frame ---------------------------------------------------------------------

void BikeControllerBase::onFrame() {
  const float dt = engine::time().deltaTime();
  if (activeControl && !bikeSetting.automaticGear) {
    const engine::Input& in = engine::input();
    if (in.keyDown(engine::Key::PageUp)) ShiftUp();
    if (in.keyDown(engine::Key::PageDown)) ShiftDown();
  }
  steer2 = lerpAngle(steer2, -(steer * bikeSetting.maxSteerAngle), dt * 10.f);
  // Lean grows with speed: none at rest, half at 50, full from 100 up.
  MotorRotation = lerpAngle(MotorRotation, steer2 * bikeSetting.maxTurn * clamp01(speed / 100.f), dt * 5.f);
  if (engine::Transform* bar = bikeSetting.bikeSteer)
    bar->setLocalRotation(SteerRotation * engine::quatFromEuler({0.f, wheels[0].collider->steerAngle, 0.f}));

  engine::Transform* body = bikeSetting.MainBody;
  // Returning early skips keepUpright, which would otherwise keep righting a body that should
  // tumble freely.
  if (crash) {
    if (body) body->setLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    Wheelie = 0.f;
    return;
  }
  keepUpright(dt);
}

void BikeControllerBase::keepUpright(float dt) {
  const float z = transform().eulerAngles().z;
  // The nearer of the two poses wins: a roll of 170 aims for 180 and is corrected by 10, a roll of
  // 20 aims for 0 and is corrected by -20.
  flipRotate = z > 90.f && z < 270.f ? 180.f : 0.f;

  // The clamp comes first, so a wheelie may pass its limit for one frame.
  Wheelie = clamp(Wheelie, 0.f, bikeSetting.maxWheelie);
  // The nose lifts more slowly at speed: at 100, by half of speedWheelie degrees a second.
  // boostPass sets shifting only above speed 50, so the divisor stays above 1.
  if (shifting)
    Wheelie += bikeSetting.speedWheelie * dt / (speed / 50.f);
  else
    Wheelie = stepToward(Wheelie, 0.f, bikeSetting.speedWheelie * 2.f * dt * 1.3f);

  const float localZ = transform().localEulerAngles().z;
  deltaRotation1 = engine::quatFromEuler({-Wheelie, 0.f, MotorRotation + flipRotate - localZ});
  deltaRotation2 = engine::quatFromEuler({0.f, 0.f, flipRotate - localZ});
  // The physical bike is held upright (or fully upside down); the visible body leans and
  // lifts its nose.
  myRigidbody->moveRotation(myRigidbody->transform().rotation() * deltaRotation2);
  if (bikeSetting.MainBody) bikeSetting.MainBody->setLocalRotation(deltaRotation1);
}

void BikeControllerBase::onCollisionEnter(const engine::Collision& /*collision*/) { BikeEffects::collision(bikeSounds); }

}  // namespace game
