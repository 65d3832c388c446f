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

// A control held down: its operation gets `down` when a finger comes down and `up` when
// it lifts. `at` is from the bottom corner on the control's side (x < 0: the right one).
void control(SceneObject& screen, const char* name, const char* label, Icon icon, glm::vec2 at, glm::vec2 size,
             glm::vec4 colour, const engine::Operation& op, OperationArg down, OperationArg up) {
  const float side = at.x < 0 ? 1.f : 0.f;
  SceneObject& o = ui::box(screen, name, {.anchorMin = {side, 0.f}, .anchorMax = {side, 0.f}, .position = at, .size = size});
  auto& shape = ui::shape(o, "Shape", ui::kFill, colour, std::min(size.x, size.y) * 0.3f);
  if (icon != Icon::None)
    ui::icon(o, icon, {.anchorMin = {0.25f, 0.25f}, .anchorMax = {0.75f, 0.75f}, .size = {0.f, 0.f}});
  else
    ui::text(o, "Text", label, ui::kFill, look::kButtonTextSize, engine::TextAlignment::MiddleCenter, look::kWhite);
  auto& button = o.add<engine::Button>();
  button.setTargetGraphic(&shape);
  button.onPointerDown(op, std::move(down));
  button.onPointerUp(op, std::move(up));
}

// The controls of one canvas, by the operations they run; the keyboard and gamepad run
// the same ones. `backPressed` is what the back pedal passes while held.
struct ControlOps {
  engine::Operation steer, forward, back, handbrake, boost;
  float backPressed;
};

void layout(SceneObject& screen, const ControlOps& ops) {
  // Places are from the bottom corner on the control's side: positive x from the left.
  const glm::vec2 small{120, 120}, big{140, 180};  // a finger is look::kRoundButtonSize (96) wide
  control(screen, "SteerLeft", "", Icon::ArrowLeft, {110, 110}, small, kSteer, ops.steer, -1.f, 0.f);
  control(screen, "SteerRight", "", Icon::ArrowRight, {250, 110}, small, kSteer, ops.steer, 1.f, 0.f);
  control(screen, "Accelerate", "GO", Icon::None, {-110, 130}, big, kPedal, ops.forward, 1.f, 0.f);
  control(screen, "Brake", "BRAKE", Icon::None, {-260, 100}, small, kBrake, ops.back, ops.backPressed, 0.f);
  control(screen, "Handbrake", "HAND", Icon::None, {-260, 260}, small, kExtra, ops.handbrake, true, false);
  control(screen, "Boost", "BOOST", Icon::None, {-110, 290}, small, kExtra, ops.boost, true, false);
  auto& keys = screen.add<ControlKeys>();
  keys.forward = ops.forward;
  keys.back = ops.back;
  keys.steer = ops.steer;
  keys.handbrake = ops.handbrake;
  keys.boost = ops.boost;
  keys.backSign = ops.backPressed;
}

}  // namespace

VehicleControls::Canvases VehicleControls::build(SceneObject* parent) {
  SceneObject& bikeObject = canvas("BikeControls", parent);
  auto* bike = &bikeObject.add<Bikecontrolinputcontrol>();
  // Spelt out: the operation's name is the class's as written here ("Bikecontrolinputcontrol.BikeSteer").
  layout(bikeObject, {STUNT_OPERATION(bike, Bikecontrolinputcontrol, BikeSteer),
                      STUNT_OPERATION(bike, Bikecontrolinputcontrol, BikeAccelForward),
                      STUNT_OPERATION(bike, Bikecontrolinputcontrol, BikeAccelBack),
                      STUNT_OPERATION(bike, Bikecontrolinputcontrol, BikeHandBrake),
                      STUNT_OPERATION(bike, Bikecontrolinputcontrol, BikeShift), -1.f});

  SceneObject& carObject = canvas("CarControls", parent);
  carObject.add<Motrvehilceinputcontrol>();
  auto* car = &carObject.add<CarControlsInput>();
  layout(carObject, {STUNT_OPERATION(car, CarControlsInput, CarSteer), STUNT_OPERATION(car, CarControlsInput, CarAccel),
                     STUNT_OPERATION(car, CarControlsInput, CarBrake), STUNT_OPERATION(car, CarControlsInput, CarHandBrake),
                     STUNT_OPERATION(car, CarControlsInput, CarBoost), 1.f});
  return {&bikeObject, &carObject};
}

}  // namespace game
