/*
 * Puts a complete car together on a root object from its tuning, and registers that work as a
 * template for each car file. One plan of proportions gives the collider's size, the places of the
 * wheels and the points of the vehicle record, so they agree with the body that is drawn. The
 * controller's pointers are filled in along the way, and the lamps come after the body because
 * they need its tail lamps.
 */
#include "game/scenes/CarTemplate.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/level/CheckTrigger.h"
#include "game/scenes/BikeTemplate.h"
#include "game/scenes/CarBodies.h"
#include "game/scenes/RecordPoints.h"
#include "game/scenes/ShapeKit.h"
#include "game/scenes/VehicleFiles.h"
#include "game/vehicles/CarLamps.h"
#include "game/vehicles/CarTuning.h"
#include "game/vehicles/CheckVehilcestatusnow.h"
#include "packages/carphysics/CarController.h"

namespace game {

namespace {

using engine::Primitive;
using engine::SceneObject;
using glm::vec3;
using namespace shapes;

// A visible wheel: the node the controller turns and places, the tyre, the rim and a hub.
engine::Transform& wheel(SceneObject& root, const char* name, float radius, float width, const VehicleColours& c) {
  SceneObject& w = node(root, name, vec3(0.f));
  const float d = 2.f * radius;
  // The quarter turn about z lays the cylinder's axis across the car. Rim and hub are wider than
  // the tyre, by 2 and 5 cm, so that they show on both sides.
  shape(w, "Tyre", Primitive::Cylinder, vec3(0.f), {d, width, d}, rubber(), {0.f, 0.f, 90.f});
  shape(w, "Rim", Primitive::Cylinder, vec3(0.f), {d * 0.62f, width + 0.02f, d * 0.62f}, paint(c.rims), {0.f, 0.f, 90.f});
  shape(w, "Hub", Primitive::Box, vec3(0.f), {width + 0.05f, d * 0.2f, d * 0.2f}, paint(c.accent));
  return w.transform();
}

}  // namespace

carphysics::CarController& CarTemplate::build(SceneObject& root, const CarTuning& tuning) {
  const CarPlan plan = CarPlan::of(tuning.style);
  const carphysics::CarWheelSetting& ws = tuning.setting.wheels;
  // The rigid body's own shape: the body from its underside to its roof.
  root.add<engine::BoxCollider>(vec3(plan.width, plan.roof - plan.bottom, plan.length),
                                vec3(0.f, (plan.roof + plan.bottom) / 2, 0.f));
  root.add<engine::RigidBody>().setMass(tuning.mass);
  auto& car = root.add<carphysics::CarController>();
  car.setting = tuning.setting;

  SceneObject& body = node(root, "Body", vec3(0.f));
  SceneObject* tail = nullptr;
  CarBodies::build(body, tuning.style, tuning.colours, 0.f, tail);
  car.body = &body.transform();

  // Each suspension top sits so the wheel's middle rests one radius above the ground.
  const float top = ws.radius + ws.suspensionDistance * (1.f - ws.targetPosition);
  const char* names[4] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
  const char* meshes[4] = {"TyreFL", "TyreFR", "TyreRL", "TyreRR"};
  for (int i = 0; i < 4; ++i) {
    // Odd indices are on the right (+x) and the first two are in front, which must match the order
    // of the names above.
    const float x = (i % 2 ? 0.5f : -0.5f) * plan.track, z = (i < 2 ? 0.5f : -0.5f) * plan.wheelBase;
    SceneObject& holder = node(root, names[i], {x, top, z});
    car.wheels[std::size_t(i)].collider = &holder.add<engine::WheelCollider>();
    car.wheels[std::size_t(i)].mesh = &wheel(root, meshes[i], ws.radius, plan.wheelWidth, tuning.colours);
    // The mesh hangs on the root and not on the holder, so it needs its own resting height of one
    // radius.
    car.wheels[std::size_t(i)].mesh->setLocalPosition({x, ws.radius, z});
  }

  auto& lamps = root.add<CarLamps>();
  lamps.car = &car;
  lamps.tailLamps = tail;

  auto& record = root.add<CheckVehilcestatusnow>();
  record._Currentvehicle = Vehicletype::Car;
  record._MotrController = &car;
  RecordPoints::add(root, record, plan.length, plan.width, plan.roof, 0.f);
  root.add<CheckTrigger>();
  return car;
}

std::vector<std::string> CarTemplate::defineAll(engine::TemplateLibrary& templates) {
  std::vector<std::string> names = vehicleFileNames(false);
  // The function keeps its own copy of the path, since it is called after this loop has ended.
  for (const std::string& name : names)
    templates.define(std::string(BikeTemplate::kVehiclesFolder) + name,
                     [path = vehicleFilePath(name)](SceneObject& root) { build(root, CarTuning::load(path)); });
  return names;
}

}  // namespace game
