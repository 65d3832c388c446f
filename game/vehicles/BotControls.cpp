/*
 * Turns the bot's wanted inputs into calls on the player's control bridges. The apply method picks
 * the bridge by vehicle kind, and a small adapter gives both bridges the same five operations, so
 * a single comparison routine serves bikes and cars. The inputs last handled are kept in held_,
 * against which the next ones are compared.
 */
#include "game/vehicles/BotControls.h"

#include "engine/scene/SceneObject.h"
#include "game/vehicles/Bikecontrolinputcontrol.h"
#include "game/vehicles/CarControlsInput.h"
#include "game/vehicles/CheckVehilcestatusnow.h"
#include "game/vehicles/Motrvehilceinputcontrol.h"

namespace game {

namespace {

// Compares field by field: if steer goes from 0.2 to 0.3 while forward stays at 1, only steer is
// called. Bridge needs no base class, just these five operations.
template <class Bridge>
void pass(const BotInputs& now, const BotInputs& before, Bridge& bridge) {
  if (now.forward != before.forward) bridge.forward(now.forward);
  if (now.back != before.back) bridge.back(now.back);
  if (now.steer != before.steer) bridge.steer(now.steer);
  if (now.handbrake != before.handbrake) bridge.handbrake(now.handbrake);
  if (now.boost != before.boost) bridge.boost(now.boost);
}

struct BikeBridge {
  Bikecontrolinputcontrol& b;
  void forward(float v) { b.BikeAccelForward(v); }
  void back(float v) { b.BikeAccelBack(-v); }  // the bike's back pedal is negative when pressed
  void steer(float v) { b.BikeSteer(v); }
  void handbrake(bool v) { b.BikeHandBrake(v); }
  void boost(bool v) { b.BikeShift(v); }
};

struct CarBridge {
  CarControlsInput& c;
  void forward(float v) { c.CarAccel(v); }
  void back(float v) { c.CarBrake(v); }
  void steer(float v) { c.CarSteer(v); }
  void handbrake(bool v) { c.CarHandBrake(v); }
  void boost(bool v) { c.CarBoost(v); }
};

// The car inputs sit on the same object as the canvas component; null when either is absent.
CarControlsInput* carControls() {
  Motrvehilceinputcontrol* canvas = Motrvehilceinputcontrol::Obj.get();
  return canvas ? canvas->object().get<CarControlsInput>() : nullptr;
}

}  // namespace

// The early return makes repeated identical inputs cost one comparison. held_ is updated last
// because pass needs the previous values.
void BotControls::apply(const CheckVehilcestatusnow& vehicle, const BotInputs& wanted) {
  if (wanted == held_) return;
  if (vehicle._Bikecontrolref) {
    if (Bikecontrolinputcontrol* bike = Bikecontrolinputcontrol::Obj.get()) {
      BikeBridge bridge{*bike};
      pass(wanted, held_, bridge);
    }
  } else if (CarControlsInput* car = carControls()) {
    CarBridge bridge{*car};
    pass(wanted, held_, bridge);
  }
  held_ = wanted;
}

}  // namespace game
