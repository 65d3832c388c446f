#pragma once

#include <string>
#include <vector>

namespace engine {
class SceneObject;
class TemplateLibrary;
}  // namespace engine
namespace carphysics {
class CarController;
}

namespace game {

struct CarTuning;

// The car templates. Each content/vehicles/<name>.json whose name does not contain "Bike"
// becomes the template "Vehicles/<name>": a car of its look's style built from primitive
// shapes (CarBodies.h) on four wheel colliders, driven by the car package's controller
// tuned by that file, with its vehicle record. The file is read each time the template
// is made.
//
// The car's root is its rigid body; its origin is on the ground under the middle of the
// car when it rests on its springs, its nose along +z.
class CarTemplate {
 public:
  // Defines one template per car file; returns the car names in name order. A missing
  // folder is reported and defines no car.
  static std::vector<std::string> defineAll(engine::TemplateLibrary& templates);
  // Builds a car on `root` inside the template's build scope; returns its controller.
  static carphysics::CarController& build(engine::SceneObject& root, const CarTuning& tuning);
};

}  // namespace game
