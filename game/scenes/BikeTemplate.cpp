/*
 * Builds complete, rideable motorbikes from a tuning record and registers one template per bike
 * file. build puts the physics and a controller on the root, copies the tuning in, then makes the
 * visible body, wheels, lights, exhausts, sounds, rider and cameras, storing pointers to them in
 * the controller as it goes. The vehicle record comes last because it points at the rider and
 * grips made before it. defineAll wraps build in a function that loads the file whenever a
 * template is made.
 */
#include "game/scenes/BikeTemplate.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/audio/SoundLibrary.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Euler.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/level/CheckTrigger.h"
#include "game/scenes/BikeBodies.h"
#include "game/scenes/RecordPoints.h"
#include "game/scenes/ShapeKit.h"
#include "game/scenes/VehicleFiles.h"
#include "game/vehicles/AIControl.h"
#include "game/vehicles/BikeControl.h"
#include "game/vehicles/BikeTuning.h"
#include "game/vehicles/CheckVehilcestatusnow.h"

namespace game {

namespace {

using engine::Primitive;
using engine::SceneObject;
using glm::vec3;
using glm::vec4;
using namespace shapes;

constexpr vec4 kSuit{0.12f, 0.2f, 0.55f, 1.f};
constexpr vec4 kHelmet{0.95f, 0.8f, 0.1f, 1.f};

// A volume of 0 still creates a source, ready to be turned up later by the controller.
engine::SoundSource& sound(SceneObject& parent, const char* name, std::string_view clip, bool loop, float volume) {
  SceneObject& o = node(parent, name, vec3(0.f));
  auto& s = o.add<engine::SoundSource>(engine::SoundLibrary::standard().find(clip), loop);
  s.setSpatial(true);
  s.setVolume(volume);
  return s;
}

// A wheel: the spinning node carries the collider that stands in for the wheel collider
// after a crash; the tyre and the spokes hang below it.
engine::Transform& wheel(SceneObject& axle, const char* name, float radius, float width, const vec4& rims) {
  SceneObject& w = node(axle, name, vec3(0.f));
  // Off from the start, so it does not act as a second body shape while the bike is being ridden.
  w.add<engine::SphereCollider>(radius).setEnabled(false);
  // The cylinders are turned 90 degrees about z so their axis lies along the axle. Rim and spokes
  // are slightly wider than the tyre so they show at its sides: for a width of 0.14 the rim is
  // 0.16 and the spokes 0.17.
  const float d = 2.f * radius;
  shape(w, "Tyre", Primitive::Cylinder, vec3(0.f), {d, width, d}, rubber(), {0.f, 0.f, 90.f});
  shape(w, "Rim", Primitive::Cylinder, vec3(0.f), {d * 0.7f, width + 0.02f, d * 0.7f}, paint(rims), {0.f, 0.f, 90.f});
  shape(w, "SpokeA", Primitive::Box, vec3(0.f), {width + 0.03f, d * 0.68f, 0.05f}, chrome());
  shape(w, "SpokeB", Primitive::Box, vec3(0.f), {width + 0.03f, 0.05f, d * 0.68f}, chrome());
  return w.transform();
}

// Makes one pipe and its flame at `x` from the middle. Positions are in root axes, so
// `rearContact` is taken off to get the body's axes.
engine::ParticleEmitter& exhaust(SceneObject& body, vec3 rearContact, const char* name, float x) {
  shape(body, name, Primitive::Cylinder, vec3(x, 0.02f, -0.62f) - rearContact, {0.08f, 0.3f, 0.08f}, chrome(), {90.f, 0.f, 0.f});
  // The emitter blows along its up axis: turned to face backwards out of the pipe.
  SceneObject& o = node(body, "Flame", vec3(x, 0.02f, -0.8f) - rearContact, {-90.f, 0.f, 0.f});
  auto& e = o.add<engine::ParticleEmitter>();
  // With a rate of 0 no flame shows until something raises it.
  e.rate = 0.f;
  e.startColor = {0.4f, 0.7f, 1.f, 0.9f};
  e.startLifetime = 0.35f;
  e.startSize = 0.14f;
  e.startSpeed = 4.f;
  e.spreadAngle = 8.f;
  e.growth = 0.4f;
  return e;
}

// The figure's parts are placed from its own node, so moving or hiding that node takes the whole
// rider along.
engine::Transform& rider(SceneObject& body, vec3 at) {
  SceneObject& r = node(body, "Rider", at);
  shape(r, "Torso", Primitive::Capsule, {0.f, 0.78f, -0.12f}, {0.34f, 0.22f, 0.24f}, paint(kSuit), {35.f, 0.f, 0.f});
  shape(r, "Head", Primitive::Sphere, {0.f, 1.12f, 0.08f}, vec3(0.27f), paint(kHelmet));
  for (float side : {-1.f, 1.f}) {
    shape(r, side < 0 ? "ArmL" : "ArmR", Primitive::Capsule, {side * 0.2f, 0.82f, 0.18f}, {0.09f, 0.2f, 0.09f}, paint(kSuit),
          {70.f, 0.f, side * -10.f});
    shape(r, side < 0 ? "ThighL" : "ThighR", Primitive::Capsule, {side * 0.17f, 0.48f, -0.08f}, {0.12f, 0.18f, 0.12f},
          paint(kSuit), {80.f, 0.f, 0.f});
    shape(r, side < 0 ? "ShinL" : "ShinR", Primitive::Capsule, {side * 0.19f, 0.25f, 0.02f}, {0.1f, 0.16f, 0.1f},
          rubber(), {-15.f, 0.f, 0.f});
  }
  return r.transform();
}

}  // namespace

// The body of the template that defineAll registers under kWheelParticle; bikes refer to it by
// that name.
void BikeTemplate::buildWheelParticle(SceneObject& root) {
  auto& e = root.add<engine::ParticleEmitter>();
  e.emitting = false;  // the surface effects switch it on
  e.rate = 40.f;
  e.startLifetime = 0.8f;
  e.startSize = 0.22f;
  e.startSpeed = 1.2f;
  e.spreadAngle = 50.f;
  e.gravity = -0.05f;  // dust drifts up a little
  e.growth = 3.f;
}

// Steps here depend on earlier ones: the tuning is copied before pointers go into the settings,
// and the body nodes exist before anything is hung on them. `root` receives the components
// directly, so it should not carry a bike already.
BikeControllerBase& BikeTemplate::build(SceneObject& root, const BikeTuning& tuning, Driver driver) {
  // The rigid body's own shape: the frame and the rider's seat, clear of the ground.
  root.add<engine::BoxCollider>(vec3(0.34f, 0.42f, 1.3f), vec3(0.f, 0.3f, 0.f));
  auto& body = root.add<engine::RigidBody>();
  body.setMass(tuning.mass);
  // The cast gives both branches of the choice one type, the shared base.
  BikeControllerBase& bike =
      driver == Driver::Player ? static_cast<BikeControllerBase&>(root.add<BikeControl>()) : root.add<AIControl>();
  bike.controlMode = tuning.controlMode;
  bike.activeControl = tuning.activeControl;
  // Replaces the whole struct, so it must come before the body, steering, rider and camera
  // pointers are set in it further down; copied later, it would overwrite them.
  bike.bikeSetting = tuning.setting;
  bike.bikeWheels.setting = tuning.wheels;
  const float radius = tuning.wheels.Radius;
  const float wheelBase = BikeBodies::wheelBase(tuning.style);
  // The rear tyre's contact point at rest (the root rests 0.4 m up), about which the
  // visible body turns.
  const vec3 rearContact{0.f, -0.4f, -wheelBase};

  // Children of the body take off `rearContact`. With a wheelbase of 0.72 the back axle goes from
  // {0, 0, -0.72} to {0, 0.4, 0} and the handlebar to {0, 0.4, 1.44}.
  SceneObject& mainBody = node(root, "MainBody", rearContact);
  SceneObject& axleBack = node(mainBody, "AxleBack", vec3(0.f, 0.f, -wheelBase) - rearContact);
  SceneObject& steerNode = node(mainBody, "Handlebar", vec3(0.f, 0.f, wheelBase) - rearContact);
  // Below the steering node, so the front wheel turns with the bar; the back axle hangs on the
  // body itself.
  SceneObject& axleFront = node(steerNode, "AxleFront", vec3(0.f));
  SceneObject *leftGrip = nullptr, *rightGrip = nullptr;
  BikeBodies::build({mainBody, steerNode, rearContact, wheelBase, radius}, tuning.style, tuning.colours, leftGrip,
                    rightGrip);

  ConnectWheel& parts = bike.bikeWheels.wheels;
  parts.AxleFront = &axleFront.transform();
  parts.AxleBack = &axleBack.transform();
  // Used for the back wheel; the front keeps 0.14 on all styles.
  const float tyre = tuning.style == BikeStyle::chopper || tuning.style == BikeStyle::cruiser ? 0.2f : 0.14f;
  parts.wheelFront = &wheel(axleFront, "WheelFront", radius, 0.14f, tuning.colours.rims);
  parts.wheelBack = &wheel(axleBack, "WheelBack", radius, tyre, tuning.colours.rims);

  shape(mainBody, "TailLamp", Primitive::Box, vec3(0.f, 0.42f, -0.56f) - rearContact, {0.14f, 0.06f, 0.04f},
        lamp({0.9f, 0.06f, 0.04f, 1.f}, 0.5f));
  SceneObject& glow = node(mainBody, "BrakeLight", vec3(0.f, 0.42f, -0.62f) - rearContact);
  auto& light = glow.add<engine::Light>(engine::Light::Type::Point, vec3(1.f, 0.08f, 0.05f), 0.f);
  light.range = 4.f;
  bike.bikeLights.brakeLights = {&light};

  // A template name, not an object: it has to match the one defineAll registers.
  bike.bikeParticles.brakeParticlePrefab = std::string(kWheelParticle);
  bike.bikeParticles.shiftParticle1 = &exhaust(mainBody, rearContact, "ExhaustL", -0.14f);
  bike.bikeParticles.shiftParticle2 = &exhaust(mainBody, rearContact, "ExhaustR", 0.14f);

  SceneObject& sounds = node(root, "Sounds", vec3(0.f));
  BikeSounds& s = bike.bikeSounds;
  // The engine layers loop from the start; the controller only mixes them.
  s.IdleEngine = &sound(sounds, "IdleEngine", engine::SoundLibrary::kEngineIdle, true, 1.f);
  s.LowEngine = &sound(sounds, "LowEngine", engine::SoundLibrary::kEngineLow, true, 0.5f);
  s.HighEngine = &sound(sounds, "HighEngine", engine::SoundLibrary::kEngineHigh, true, 0.f);
  // The nitro source loops too but is left out here, so it is not set to play as soon as the bike
  // appears.
  for (engine::SoundSource* layer : {s.IdleEngine, s.LowEngine, s.HighEngine}) layer->setPlayOnShow(true);
  s.lowCrash = &sound(sounds, "Crash", engine::SoundLibrary::kCrash, false, 1.f);
  s.nitro = &sound(sounds, "Nitro", engine::SoundLibrary::kBoost, true, 0.f);
  s.switchGear = &sound(sounds, "GearChange", engine::SoundLibrary::kGearChange, false, 0.8f);

  BikeSetting& setting = bike.bikeSetting;
  setting.MainBody = &mainBody.transform();
  setting.bikeSteer = &steerNode.transform();
  // The rider's node is at the root's height plus the style's lift. A dirt bike gives {0, 0.16, 0}
  // less {0, -0.4, -0.74}, which is {0, 0.56, 0.74} on the body.
  setting.bikerMan = &rider(mainBody, vec3(0.f, BikeBodies::riderLift(tuning.style), 0.f) - rearContact);
  // Both views hang on the root, so the lean and wheelie of the visible body do not tilt them.
  setting.cameraSwitchView = {&node(root, "CameraBehind", {0.f, 1.6f, -4.5f}).transform(),
                              &node(root, "CameraSide", {3.5f, 1.2f, 0.f}, {0.f, -90.f, 0.f}).transform()};

  auto& record = root.add<CheckVehilcestatusnow>();
  record._Currentvehicle = Vehicletype::Bike;
  // The unchecked cast holds because this same condition added a BikeControl above; for an
  // AIControl it would be wrong.
  if (driver == Driver::Player) record._Bikecontrolref = static_cast<BikeControl*>(&bike);
  record.Dummyplayerobj = &setting.bikerMan->object();
  record.Lefthandlepos = leftGrip ? &leftGrip->transform() : nullptr;
  record.Righthandlepos = rightGrip ? &rightGrip->transform() : nullptr;
  // The length runs from tyre edge to tyre edge: a wheelbase of 0.72 and a radius of 0.35 give
  // 2.14. The -0.4 is the ground's height below the root at rest.
  RecordPoints::add(root, record, 2.f * (wheelBase + radius), 0.8f, 1.6f, -0.4f);
  // The player's bike hears the course; a computer rider's does not.
  if (driver == Driver::Player) root.add<CheckTrigger>();
  return bike;
}

std::vector<std::string> BikeTemplate::defineAll(engine::TemplateLibrary& templates) {
  templates.define(std::string(kWheelParticle), buildWheelParticle);
  std::vector<std::string> names = vehicleFileNames(true);
  // The path is captured by value because the function outlives this loop. No driver is passed, so
  // these templates make the player's bike; a computer rider needs a direct call to build.
  for (const std::string& name : names)
    templates.define(std::string(kVehiclesFolder) + name,
                     [path = vehicleFilePath(name)](SceneObject& root) { build(root, BikeTuning::load(path)); });
  return names;
}

}  // namespace game
