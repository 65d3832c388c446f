#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
class TemplateLibrary;
}  // namespace engine

namespace game {

class BikeControllerBase;
struct BikeTuning;

// The motorbike templates. Each content/vehicles/<name>.json whose name contains "Bike"
// becomes the template "Vehicles/<name>": a bike of its look's style built from primitive
// shapes (BikeBodies.h: body, two wheels on their axles, handlebar, rider figure, brake
// light, boost exhausts, engine and effect sound sources) with a BikeControl tuned by
// that file and the vehicle record. The file is read each time the template is made, so
// a run that spawns no bike reads and synthesises nothing.
//
// The bike's root is its rigid body. At rest on flat ground its origin is 0.4 m up: the
// wheels sit the style's wheelbase (0.72 m for the street bike) ahead of and behind it,
// and the visible body ("MainBody") turns about the rear tyre's contact point, so it leans
// about the line between the tyres and lifts its nose about the rear wheel.
class BikeTemplate {
 public:
  static constexpr std::string_view kVehiclesFolder = "Vehicles/";
  // The particle object made under each wheel on its first ground contact.
  static constexpr std::string_view kWheelParticle = "Effects/WheelParticle";

  // Defines the wheel-particle template and one template per bike file; returns the bike
  // names in name order. A missing folder is reported and defines no bike.
  static std::vector<std::string> defineAll(engine::TemplateLibrary& templates);

  // Who rides it: the player's BikeControl, or an AIControl.
  enum class Driver { Player, Computer };

  // Builds a bike on `root` inside the template's build scope; returns its controller.
  static BikeControllerBase& build(engine::SceneObject& root, const BikeTuning& tuning, Driver driver = Driver::Player);
  static void buildWheelParticle(engine::SceneObject& root);
};

}  // namespace game
