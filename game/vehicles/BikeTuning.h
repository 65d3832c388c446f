#pragma once

#include <string>
#include <string_view>

#include "game/vehicles/BikeSetting.h"
#include "game/vehicles/ControlMode.h"
#include "game/vehicles/VehicleLook.h"
#include "game/vehicles/WheelSetting.h"

namespace game {

// One motorbike's tuning as its content file (content/vehicles/<name>.json) gives it, over
// the defaults of BikeSetting and WheelSetting. The file holds four optional objects:
//   "Body":         {"mass": kg}                                  the rigid body
//   "BikeControl":  {"controlMode": "simple"|"touch", "activeControl": bool}
//   "BikeSetting":  every tuning value of BikeSetting by its name; "shiftCentre" as
//                   [x, y, z]; "hitGround" as a list of {"tag", "grounded", "brakeSound",
//                   "groundSound", "brakeColor": [r, g, b, a]}, the sounds by clip name
//                   (engine/audio/SoundLibrary.h)
//   "WheelSetting": {"Radius", "Weight", "Distance"}
//   "Look":         {"style": a BikeStyle name, "paint", "accent", "rims": "#RRGGBB",
//                   "stripes", "extras"}: the shape and colours of the template (BikeTemplate.h)
// The scene wiring (transforms of the body, handlebar, rider, camera points) is the
// template's, not the file's. Each problem is reported naming the file and the field
// ("Bike1.json: BikeSetting.gears: not a list of numbers") and costs only that field;
// every number has a range fitting its unit (BikeTuning.cpp), so no value the drive model
// divides by is 0 and none makes it overflow: one outside is refused the same way.
struct BikeTuning {
  static constexpr std::string_view kFolder = "vehicles";

  BikeSetting setting;
  WheelSetting wheels;
  ControlMode controlMode = ControlMode::simple;
  bool activeControl = true;
  float mass = 250.f;  // kg: the bike with its rider
  BikeStyle style = BikeStyle::street;
  VehicleColours colours{{0.78f, 0.1f, 0.08f, 1.f}, {0.95f, 0.8f, 0.1f, 1.f}, {0.55f, 0.56f, 0.6f, 1.f}, false};

  // A file that cannot be read or is not a JSON object is reported and gives the defaults.
  static BikeTuning load(const std::string& path);
  static BikeTuning parse(std::string_view text, const std::string& file);
};

}  // namespace game
