/*
 * Writes each on-screen control straight into a field of the bridged bike, exactly as given, with
 * no clamping or change of sign. The reference is resolved on every call, so after a change of
 * bike the next call reaches the new one.
 */
#include "game/vehicles/Bikecontrolinputcontrol.h"

#include "game/vehicles/BikeControl.h"

namespace game {

void Bikecontrolinputcontrol::BikeAccelForward(float amount) {
  if (BikeControl* bike = bikeScript.get()) bike->accelFwd = amount;
}

void Bikecontrolinputcontrol::BikeAccelBack(float amount) {
  if (BikeControl* bike = bikeScript.get()) bike->accelBack = amount;
}

void Bikecontrolinputcontrol::BikeSteer(float amount) {
  if (BikeControl* bike = bikeScript.get()) bike->steerAmount = amount;
}

void Bikecontrolinputcontrol::BikeHandBrake(bool HBrakeing) {
  if (BikeControl* bike = bikeScript.get()) bike->brake = HBrakeing;
}

void Bikecontrolinputcontrol::BikeShift(bool Shifting) {
  if (BikeControl* bike = bikeScript.get()) bike->shift = Shifting;
}

}  // namespace game
