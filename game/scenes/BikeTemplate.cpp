#include "game/scenes/BikeTemplate.h"

#include <algorithm>
#include <filesystem>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <system_error>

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
#include "game/common/ContentFolder.h"
#include "game/vehicles/AIControl.h"
#include "game/vehicles/BikeControl.h"
#include "game/vehicles/BikeTuning.h"

namespace game {

namespace {

using engine::Primitive;
using engine::SceneObject;
using glm::vec3;
using glm::vec4;

// Root-local places: the wheels' centres (also the suspension tops) and the rear tyre's
// contact point at rest, about which the visible body turns.
constexpr float kWheelBase = 0.72f;  // m from the root to each axle
constexpr vec3 kRearContact{0.f, -0.4f, -kWheelBase};

constexpr vec4 kPaint{0.78f, 0.1f, 0.08f, 1.f};
constexpr vec4 kBlack{0.07f, 0.07f, 0.08f, 1.f};
constexpr vec4 kSteel{0.55f, 0.56f, 0.6f, 1.f};
constexpr vec4 kChrome{0.8f, 0.8f, 0.84f, 1.f};
constexpr vec4 kSuit{0.12f, 0.2f, 0.55f, 1.f};
constexpr vec4 kHelmet{0.95f, 0.8f, 0.1f, 1.f};

SceneObject& node(SceneObject& parent, const char* name, vec3 at, vec3 euler = vec3(0.f)) {
  SceneObject& o = SceneObject::create(name, &parent);
  o.transform().setLocalPosition(at);
  o.transform().setLocalEulerAngles(euler);
  return o;
}

// A shape on its own node, so the node's scale never reaches the parts hung below it.
SceneObject& shape(SceneObject& parent, const char* name, Primitive p, vec3 at, vec3 size, vec4 colour,
                   vec3 euler = vec3(0.f)) {
  SceneObject& o = node(parent, name, at, euler);
  o.transform().setLocalScale(size);
  o.add<engine::MeshRenderer>(p, engine::Material(colour));
  return o;
}

// A place in the visible body, given in the root's axes at rest.
vec3 inBody(vec3 rootLocal) { return rootLocal - kRearContact; }

engine::SoundSource& sound(SceneObject& parent, const char* name, std::string_view clip, bool loop, float volume) {
  SceneObject& o = node(parent, name, vec3(0.f));
  auto& s = o.add<engine::SoundSource>(engine::SoundLibrary::standard().find(clip), loop);
  s.setSpatial(true);
  s.setVolume(volume);
  return s;
}

// A wheel: the spinning node carries the collider that stands in for the wheel collider
// after a crash; the tyre and the spokes hang below it.
engine::Transform& wheel(SceneObject& axle, const char* name, float radius) {
  SceneObject& w = node(axle, name, vec3(0.f));
  w.add<engine::SphereCollider>(radius).setEnabled(false);
  const float d = 2.f * radius;
  shape(w, "Tyre", Primitive::Cylinder, vec3(0.f), {d, 0.14f, d}, kBlack, {0.f, 0.f, 90.f});
  shape(w, "Rim", Primitive::Cylinder, vec3(0.f), {d * 0.7f, 0.16f, d * 0.7f}, kSteel, {0.f, 0.f, 90.f});
  shape(w, "SpokeA", Primitive::Box, vec3(0.f), {0.17f, d * 0.68f, 0.05f}, kChrome);
  shape(w, "SpokeB", Primitive::Box, vec3(0.f), {0.17f, 0.05f, d * 0.68f}, kChrome);
  return w.transform();
}

engine::ParticleEmitter& exhaust(SceneObject& body, const char* name, float x) {
  shape(body, name, Primitive::Cylinder, inBody({x, 0.02f, -0.62f}), {0.08f, 0.3f, 0.08f}, kChrome, {90.f, 0.f, 0.f});
  // The emitter blows along its up axis: turned to face backwards out of the pipe.
  SceneObject& o = node(body, "Flame", inBody({x, 0.02f, -0.8f}), {-90.f, 0.f, 0.f});
  auto& e = o.add<engine::ParticleEmitter>();
  e.rate = 0.f;
  e.startColor = {0.4f, 0.7f, 1.f, 0.9f};
  e.startLifetime = 0.35f;
  e.startSize = 0.14f;
  e.startSpeed = 4.f;
  e.spreadAngle = 8.f;
  e.growth = 0.4f;
  return e;
}

engine::Transform& rider(SceneObject& body) {
  SceneObject& r = node(body, "Rider", inBody({0.f, 0.f, 0.f}));
  shape(r, "Torso", Primitive::Capsule, {0.f, 0.78f, -0.12f}, {0.34f, 0.22f, 0.24f}, kSuit, {35.f, 0.f, 0.f});
  shape(r, "Head", Primitive::Sphere, {0.f, 1.12f, 0.08f}, vec3(0.27f), kHelmet);
  for (float side : {-1.f, 1.f}) {
    shape(r, side < 0 ? "ArmL" : "ArmR", Primitive::Capsule, {side * 0.2f, 0.82f, 0.18f}, {0.09f, 0.2f, 0.09f}, kSuit,
          {70.f, 0.f, side * -10.f});
    shape(r, side < 0 ? "ThighL" : "ThighR", Primitive::Capsule, {side * 0.17f, 0.48f, -0.08f}, {0.12f, 0.18f, 0.12f},
          kSuit, {80.f, 0.f, 0.f});
    shape(r, side < 0 ? "ShinL" : "ShinR", Primitive::Capsule, {side * 0.19f, 0.25f, 0.02f}, {0.1f, 0.16f, 0.1f},
          kBlack, {-15.f, 0.f, 0.f});
  }
  return r.transform();
}

}  // namespace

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

BikeControllerBase& BikeTemplate::build(SceneObject& root, const BikeTuning& tuning, Driver driver) {
  // The rigid body's own shape: the frame and the rider's seat, clear of the ground.
  root.add<engine::BoxCollider>(vec3(0.34f, 0.42f, 1.3f), vec3(0.f, 0.3f, 0.f));
  auto& body = root.add<engine::RigidBody>();
  body.setMass(tuning.mass);
  BikeControllerBase& bike =
      driver == Driver::Player ? static_cast<BikeControllerBase&>(root.add<BikeControl>()) : root.add<AIControl>();
  bike.controlMode = tuning.controlMode;
  bike.activeControl = tuning.activeControl;
  bike.bikeSetting = tuning.setting;
  bike.bikeWheels.setting = tuning.wheels;
  const float radius = tuning.wheels.Radius;

  SceneObject& mainBody = node(root, "MainBody", kRearContact);
  shape(mainBody, "Frame", Primitive::Box, inBody({0.f, 0.22f, 0.f}), {0.2f, 0.26f, 1.05f}, kPaint);
  shape(mainBody, "Tank", Primitive::Box, inBody({0.f, 0.45f, 0.18f}), {0.3f, 0.2f, 0.45f}, kPaint);
  shape(mainBody, "Seat", Primitive::Box, inBody({0.f, 0.42f, -0.28f}), {0.26f, 0.08f, 0.5f}, kBlack);
  shape(mainBody, "Engine", Primitive::Box, inBody({0.f, 0.05f, 0.05f}), {0.28f, 0.26f, 0.36f}, kSteel);
  shape(mainBody, "Swingarm", Primitive::Box, inBody({0.f, 0.f, -0.38f}), {0.16f, 0.06f, 0.7f}, kSteel);

  SceneObject& axleBack = node(mainBody, "AxleBack", inBody({0.f, 0.f, -kWheelBase}));
  SceneObject& steerNode = node(mainBody, "Handlebar", inBody({0.f, 0.f, kWheelBase}));
  for (float side : {-1.f, 1.f})
    shape(steerNode, side < 0 ? "ForkL" : "ForkR", Primitive::Box, {side * 0.09f, 0.3f, -0.05f}, {0.04f, 0.62f, 0.05f},
          kChrome, {-12.f, 0.f, 0.f});
  shape(steerNode, "Bar", Primitive::Box, {0.f, 0.62f, -0.16f}, {0.7f, 0.04f, 0.04f}, kBlack);
  shape(steerNode, "Headlamp", Primitive::Sphere, {0.f, 0.5f, 0.02f}, vec3(0.14f), kChrome);
  SceneObject& axleFront = node(steerNode, "AxleFront", vec3(0.f));

  ConnectWheel& parts = bike.bikeWheels.wheels;
  parts.AxleFront = &axleFront.transform();
  parts.AxleBack = &axleBack.transform();
  parts.wheelFront = &wheel(axleFront, "WheelFront", radius);
  parts.wheelBack = &wheel(axleBack, "WheelBack", radius);

  shape(mainBody, "TailLamp", Primitive::Box, inBody({0.f, 0.42f, -0.56f}), {0.14f, 0.06f, 0.04f},
                            {0.5f, 0.02f, 0.02f, 1.f});
  SceneObject& glow = node(mainBody, "BrakeLight", inBody({0.f, 0.42f, -0.62f}));
  auto& light = glow.add<engine::Light>(engine::Light::Type::Point, vec3(1.f, 0.08f, 0.05f), 0.f);
  light.range = 4.f;
  bike.bikeLights.brakeLights = {&light};

  bike.bikeParticles.brakeParticlePrefab = std::string(kWheelParticle);
  bike.bikeParticles.shiftParticle1 = &exhaust(mainBody, "ExhaustL", -0.14f);
  bike.bikeParticles.shiftParticle2 = &exhaust(mainBody, "ExhaustR", 0.14f);

  SceneObject& sounds = node(root, "Sounds", vec3(0.f));
  BikeSounds& s = bike.bikeSounds;
  // The engine layers loop from the start; the controller only mixes them.
  s.IdleEngine = &sound(sounds, "IdleEngine", engine::SoundLibrary::kEngineIdle, true, 1.f);
  s.LowEngine = &sound(sounds, "LowEngine", engine::SoundLibrary::kEngineLow, true, 0.5f);
  s.HighEngine = &sound(sounds, "HighEngine", engine::SoundLibrary::kEngineHigh, true, 0.f);
  for (engine::SoundSource* layer : {s.IdleEngine, s.LowEngine, s.HighEngine}) layer->setPlayOnShow(true);
  s.lowCrash = &sound(sounds, "Crash", engine::SoundLibrary::kCrash, false, 1.f);
  s.nitro = &sound(sounds, "Nitro", engine::SoundLibrary::kBoost, true, 0.f);
  s.switchGear = &sound(sounds, "GearChange", engine::SoundLibrary::kGearChange, false, 0.8f);

  BikeSetting& setting = bike.bikeSetting;
  setting.MainBody = &mainBody.transform();
  setting.bikeSteer = &steerNode.transform();
  setting.bikerMan = &rider(mainBody);
  setting.cameraSwitchView = {&node(root, "CameraBehind", {0.f, 1.6f, -4.5f}).transform(),
                              &node(root, "CameraSide", {3.5f, 1.2f, 0.f}, {0.f, -90.f, 0.f}).transform()};
  return bike;
}

std::vector<std::string> BikeTemplate::defineAll(engine::TemplateLibrary& templates) {
  templates.define(std::string(kWheelParticle), buildWheelParticle);
  namespace fs = std::filesystem;
  const fs::path folder = contentPath(BikeTuning::kFolder);
  std::vector<std::string> names;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    const fs::path& file = entry.path();
    if (file.extension() != ".json" || file.stem().string().find("Bike") == std::string::npos) continue;
    names.push_back(file.stem().string());
  }
  if (ec) engine::Log::report(engine::LogLevel::Error, folder.string() + ": cannot be read (" + ec.message() + ")");
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    const std::string path = (folder / (name + ".json")).string();
    templates.define(std::string(kVehiclesFolder) + name,
                     [path](SceneObject& root) { build(root, BikeTuning::load(path)); });
  }
  return names;
}

}  // namespace game
