#include "game/scenes/VehicleControls.h"

#include <string>

#include "engine/input/Operation.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RayBlocker.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/vehicles/Bikecontrolinputcontrol.h"
#include "game/vehicles/Canvashandler.h"
#include "game/vehicles/CarControlsInput.h"
#include "game/vehicles/ControlKeys.h"
#include "game/vehicles/Motrvehilceinputcontrol.h"

namespace game {

namespace {

using engine::OperationArg;
using engine::SceneObject;

constexpr glm::vec4 kPedal{1.f, 0.54f, 0.12f, 0.6f};   // orange
constexpr glm::vec4 kBrake{0.9f, 0.22f, 0.21f, 0.6f};  // red
constexpr glm::vec4 kSteer{1.f, 1.f, 1.f, 0.6f};
constexpr glm::vec4 kExtra{0.15f, 0.78f, 0.85f, 0.6f};  // cyan

SceneObject& canvas(const char* name, SceneObject* parent) {
  SceneObject& o = SceneObject::create(name, parent);
  auto& handler = o.add<Canvashandler>();
  handler.Thiscanvas = &o.add<engine::Canvas>();
  handler.Thiscanvasscaler = &o.add<engine::CanvasScaler>();
  handler.Thisgraphicraycaster = &o.add<engine::RayBlocker>();
  return o;
}

// A control held down: the operation gets `down` when a finger comes down and `up` when it lifts.
template <class C, class P>
void control(SceneObject& canvasObject, const char* name, const char* label, glm::vec2 at, glm::vec2 size, glm::vec4 colour,
             const std::string& operation, C* target, void (C::*fn)(P), OperationArg down, OperationArg up) {
  SceneObject& o = SceneObject::create(name, &canvasObject);
  engine::RectLayout::on(o).place({.anchorMin = {at.x < 0 ? 1.f : 0.f, 0.f},
                                   .anchorMax = {at.x < 0 ? 1.f : 0.f, 0.f},
                                   .position = at,
                                   .size = size});
  o.add<engine::UiImage>().color = colour;
  SceneObject& text = SceneObject::create("Text", &o);
  engine::RectLayout::on(text).place({.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
  auto& l = text.add<engine::TextLabel>();
  l.setText(label);
  l.fontSize = 26.f;
  l.alignment = engine::TextAlignment::MiddleCenter;
  l.raycastTarget = false;
  auto& button = o.add<engine::Button>();
  button.onPointerDown(engine::makeOperation(operation, target, fn), std::move(down));
  button.onPointerUp(engine::makeOperation(operation, target, fn), std::move(up));
}

}  // namespace

VehicleControls::Canvases VehicleControls::build(SceneObject* parent) {
  // Places are from the bottom corner on the control's side: positive x from the left.
  const glm::vec2 left{110, 110}, right{250, 110}, accel{-110, 130}, brake{-260, 100}, handbrake{-260, 260},
      boost{-110, 290};
  const glm::vec2 small{120, 120}, big{140, 180};

  SceneObject& bikeObject = canvas("BikeControls", parent);
  auto& bike = bikeObject.add<Bikecontrolinputcontrol>();
  const std::string b = "Bikecontrolinputcontrol.";
  using B = Bikecontrolinputcontrol;
  control(bikeObject, "SteerLeft", "<", left, small, kSteer, b + "BikeSteer", &bike, &B::BikeSteer, -1.f, 0.f);
  control(bikeObject, "SteerRight", ">", right, small, kSteer, b + "BikeSteer", &bike, &B::BikeSteer, 1.f, 0.f);
  control(bikeObject, "Accelerate", "GO", accel, big, kPedal, b + "BikeAccelForward", &bike, &B::BikeAccelForward, 1.f, 0.f);
  control(bikeObject, "Brake", "BRAKE", brake, small, kBrake, b + "BikeAccelBack", &bike, &B::BikeAccelBack, -1.f, 0.f);
  control(bikeObject, "Handbrake", "HAND", handbrake, small, kExtra, b + "BikeHandBrake", &bike, &B::BikeHandBrake, true, false);
  control(bikeObject, "Boost", "BOOST", boost, small, kExtra, b + "BikeShift", &bike, &B::BikeShift, true, false);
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
  control(carObject, "SteerLeft", "<", left, small, kSteer, c + "CarSteer", &car, &C::CarSteer, -1.f, 0.f);
  control(carObject, "SteerRight", ">", right, small, kSteer, c + "CarSteer", &car, &C::CarSteer, 1.f, 0.f);
  control(carObject, "Accelerate", "GO", accel, big, kPedal, c + "CarAccel", &car, &C::CarAccel, 1.f, 0.f);
  control(carObject, "Brake", "BRAKE", brake, small, kBrake, c + "CarBrake", &car, &C::CarBrake, 1.f, 0.f);
  control(carObject, "Handbrake", "HAND", handbrake, small, kExtra, c + "CarHandBrake", &car, &C::CarHandBrake, true, false);
  control(carObject, "Boost", "BOOST", boost, small, kExtra, c + "CarBoost", &car, &C::CarBoost, true, false);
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
