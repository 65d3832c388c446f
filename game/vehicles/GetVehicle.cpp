/*
 * Runs a pick-up point as a timed chain: being shown moves it and schedules the copy, and making
 * the copy schedules its hiding.
 */
#include "game/vehicles/GetVehicle.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/vehicles/Instantiateplayervehilce.h"
#include "game/vehicles/VehicleResource.h"

namespace game {

namespace {
constexpr float kHideAfter = 2.f;  // s from making the copy to hiding it
}

// The shift starts from the current position, so showing the point again moves it further from
// where it was placed.
void GetVehicle::onShown() {
  pos = transform().position();
  pos.x += float(engine::random().range(-10, 10));
  pos.z += float(engine::random().range(-10, 10));
  transform().setPosition(pos);
  callLater("Createvehiclenow", Instantiatedelay, [this] { Createvehiclenow(); });
}

// The chosen name is read only now, so a choice made during the delay still counts.
void GetVehicle::Createvehiclenow() {
  const engine::Transform& at = (Vehiclepos ? *Vehiclepos : object()).transform();
  Vehilceobj = VehicleResource::create(Instantiateplayervehilce::Selectedvehiclename, at.position(), at.rotation());
  callLater("Makeitfalse", kHideAfter, [this] { Makeitfalse(); });
}

void GetVehicle::Makeitfalse() {
  // Vehilceobj is empty when creation failed, hence the check.
  if (engine::SceneObject* copy = Vehilceobj.get()) copy->hide();
}

}  // namespace game
