#include "game/scenes/VehicleControls.h"

#include <algorithm>
#include <string>

#include "engine/input/Operation.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RayBlocker.h"
#include "engine/ui/RoundedBox.h"
#include "game/common/Look.h"
#include "game/common/UiKit.h"
#include "game/vehicles/Bikecontrolinputcontrol.h"
#include "game/vehicles/Canvashandler.h"
#include "game/vehicles/CarControlsInput.h"
#include "game/vehicles/ControlKeys.h"
#include "game/vehicles/Motrvehilceinputcontrol.h"

namespace game {

namespace {

using engine::OperationArg;
using engine::SceneObject;

const glm::vec4 kPedal = look::rgb(0xFF8A1F, 0.6f);
const glm::vec4 kBrake = look::rgb(0xE53935, 0.6f);
const glm::vec4 kSteer = look::rgb(0xFFFFFF, 0.6f);
const glm::vec4 kExtra = look::rgb(0x27C6DA, 0.6f);

SceneObject& canvas(const char* name, SceneObject* parent) {
  SceneObject& o = ui::screen(name, 1, parent);
  auto& handler = o.add<Canvashandler>();
  handler.Thiscanvas = o.get<engine::Canvas>();
  handler.Thiscanvasscaler = o.get<engine::CanvasScaler>();
  handler.Thisgraphicraycaster = o.get<engine::RayBlocker>();
  return o;
}

// A control held down: the operation gets `down` when a finger comes down and `up` when
// it lifts. `at` is from the bottom corner on the control's side (x < 0: the right one).
template <class C, class P>
void control(SceneObject& screen, const char* name, const char* label, Icon icon, glm::vec2 at, glm::vec2 size,
             glm::vec4 colour, const std::string& operation, C* target, void (C::*fn)(P), OperationArg down,
             OperationArg up) {
  const float side = at.x < 0 ? 1.f : 0.f;
  SceneObject& o = ui::box(screen, name, {.anchorMin = {side, 0.f}, .anchorMax = {side, 0.f}, .position = at, .size = size});
  auto& shape = ui::shape(o, "Shape", ui::kFill, colour, std::min(size.x, size.y) * 0.3f);
  if (icon != Icon::None)
    ui::icon(o, icon, {.anchorMin = {0.25f, 0.25f}, .anchorMax = {0.75f, 0.75f}, .size = {0.f, 0.f}});
  else
    ui::text(o, "Text", label, ui::kFill, look::kButtonTextSize, engine::TextAlignment::MiddleCenter, look::kWhite);
  auto& button = o.add<engine::Button>();
  button.setTargetGraphic(&shape);
  button.onPointerDown(engine::makeOperation(operation, target, fn), std::move(down));
  button.onPointerUp(engine::makeOperation(operation, target, fn), std::move(up));
}

}  // namespace

VehicleControls::Canvases VehicleControls::build(SceneObject* parent) {
  // Places are from the bottom corner on the control's side: positive x from the left.
  const glm::vec2 left{110, 110}, right{250, 110}, accel{-110, 130}, brake{-260, 100}, handbrake{-260, 260},
      boost{-110, 290};
  const glm::vec2 small{120, 120}, big{140, 180};  // a finger is look::kRoundButtonSize (96) wide

  SceneObject& bikeObject = canvas("BikeControls", parent);
  auto& bike = bikeObject.add<Bikecontrolinputcontrol>();
  const std::string b = "Bikecontrolinputcontrol.";
  using B = Bikecontrolinputcontrol;
  control(bikeObject, "SteerLeft", "", Icon::ArrowLeft, left, small, kSteer, b + "BikeSteer", &bike, &B::BikeSteer, -1.f, 0.f);
  control(bikeObject, "SteerRight", "", Icon::ArrowRight, right, small, kSteer, b + "BikeSteer", &bike, &B::BikeSteer, 1.f, 0.f);
  control(bikeObject, "Accelerate", "GO", Icon::None, accel, big, kPedal, b + "BikeAccelForward", &bike, &B::BikeAccelForward, 1.f, 0.f);
  control(bikeObject, "Brake", "BRAKE", Icon::None, brake, small, kBrake, b + "BikeAccelBack", &bike, &B::BikeAccelBack, -1.f, 0.f);
  control(bikeObject, "Handbrake", "HAND", Icon::None, handbrake, small, kExtra, b + "BikeHandBrake", &bike, &B::BikeHandBrake, true, false);
  control(bikeObject, "Boost", "BOOST", Icon::None, boost, small, kExtra, b + "BikeShift", &bike, &B::BikeShift, true, false);
  auto& bikeKeys = bikeObject.add<ControlKeys>();
  engine::Ref<B> bikeRef(&bike);
  bikeKeys.forward = [bikeRef](float v) { if (B* t = bikeRef.get()) t->BikeAccelForward(v); };
  bikeKeys.back = [bikeRef](float v) { if (B* t = bikeRef.get()) t->BikeAccelBack(-v); };
  bikeKeys.steer = [bikeRef](float v) { if (B* t = bikeRef.get()) t->BikeSteer(v); };
  bikeKeys.handbrake = [bikeRef](bool on) { if (B* t = bikeRef.get()) t->BikeHandBrake(on); };
  bikeKeys.boost = [bikeRef](bool on) { if (B* t = bikeRef.get()) t->BikeShift(on); };

  SceneObject& carObject = canvas("CarControls", parent);
  carObject.add<Motrvehilceinputcontrol>();
  auto& car = carObject.add<CarControlsInput>();
  const std::string c = "CarControlsInput.";
  using C = CarControlsInput;
  control(carObject, "SteerLeft", "", Icon::ArrowLeft, left, small, kSteer, c + "CarSteer", &car, &C::CarSteer, -1.f, 0.f);
  control(carObject, "SteerRight", "", Icon::ArrowRight, right, small, kSteer, c + "CarSteer", &car, &C::CarSteer, 1.f, 0.f);
  control(carObject, "Accelerate", "GO", Icon::None, accel, big, kPedal, c + "CarAccel", &car, &C::CarAccel, 1.f, 0.f);
  control(carObject, "Brake", "BRAKE", Icon::None, brake, small, kBrake, c + "CarBrake", &car, &C::CarBrake, 1.f, 0.f);
  control(carObject, "Handbrake", "HAND", Icon::None, handbrake, small, kExtra, c + "CarHandBrake", &car, &C::CarHandBrake, true, false);
  control(carObject, "Boost", "BOOST", Icon::None, boost, small, kExtra, c + "CarBoost", &car, &C::CarBoost, true, false);
  auto& carKeys = carObject.add<ControlKeys>();
  engine::Ref<C> carRef(&car);
  carKeys.forward = [carRef](float v) { if (C* t = carRef.get()) t->CarAccel(v); };
  carKeys.back = [carRef](float v) { if (C* t = carRef.get()) t->CarBrake(v); };
  carKeys.steer = [carRef](float v) { if (C* t = carRef.get()) t->CarSteer(v); };
  carKeys.handbrake = [carRef](bool on) { if (C* t = carRef.get()) t->CarHandBrake(on); };
  carKeys.boost = [carRef](bool on) { if (C* t = carRef.get()) t->CarBoost(on); };
  return {&bikeObject, &carObject};
}

}  // namespace game
