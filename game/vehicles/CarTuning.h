#pragma once

#include <string>
#include <string_view>

#include "game/vehicles/VehicleLook.h"
#include "packages/carphysics/CarSetting.h"

namespace game {

// One car's tuning and look as its content file (content/vehicles/<name>.json) gives them,
// over the defaults of the car package's settings (packages/carphysics/CarSetting.h, where
// each value's unit is). Every object is optional:
//   "Body":     {"mass": kg, "centerOfMass": [x, y, z]}
//   "Engine":   {"torqueCurve": [[rpm, N·m], ...], "idleRPM", "maxRPM", "gears": [...],
//                "reverseGear", "finalDrive", "shiftUpRPM", "shiftDownRPM", "shiftTime",
//                "drivetrainEfficiency", "drive": "Front"|"Rear"|"All", "tractionSlip"}
//   "Speed":    {"maxspeed", "reverseSpeed", "boostTorque", "boostSpeed", "boostSeconds",
//                "boostRefill", "dragCoefficient", "downforce"}
//   "Steering": {"maxSteerAngle", "highSpeedSteerAngle", "highSpeed", "steerSpeed"}
//   "Brakes":   {"brakeTorque", "frontShare", "handbrakeTorque", "handbrakeGrip",
//                "antiLockSlip", "rollingBrake"}
//   "Wheels":   {"radius", "mass", "suspensionDistance", "spring", "damper",
//                "targetPosition", "forwardGrip", "sidewaysGrip", "rearGrip"}
//   "Damage":   {"minImpactSpeed", "dentRadius", "dentPerSpeed", "maxDent", "topSpeedLoss",
//                "minTopSpeedShare"}
//   "Look":     {"style": a CarStyle name, "paint", "accent", "rims": "#RRGGBB", "stripes",
//                "extras": [LookExtra names]}
// Each problem is reported naming the file and the field and costs only that field;
// values the drive model divides by or that would make no sense (a radius, mass or top
// speed not above 0, shares outside 0..1, a torque curve whose rpm do not rise) are
// refused the same way.
struct CarTuning {
  static constexpr std::string_view kFolder = "vehicles";

  carphysics::CarSetting setting;
  float mass = 1200.f;  // kg
  CarStyle style = CarStyle::sedan;
  VehicleColours colours;

  // A file that cannot be read or is not a JSON object is reported and gives the defaults.
  static CarTuning load(const std::string& path);
  static CarTuning parse(std::string_view text, const std::string& file);
};

}  // namespace game
