#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace engine {
class SceneObject;
}

namespace game {

// The vehicles of the game's resources: the template "Vehicles/" + name, made from the
// vehicle's content files (game/scenes/BikeTemplate.h, CarTemplate.h).
struct VehicleResource {
  static constexpr std::string_view kFolder = "Vehicles/";
  static constexpr std::string_view kFallback = "Car1";

  // A name containing "Bike", anywhere and in that case, is a motorbike.
  static bool isBike(std::string_view name) { return name.find("Bike") != std::string_view::npos; }
  // The template path of a name, or why the name is refused: empty, with "/" or "..", or
  // with no template.
  static engine::Result<std::string> pathOf(std::string_view name);
  // Makes the named vehicle at a world pose. A refused name is reported and "Car1" is
  // made instead; none when even that cannot be made. `made` says which name it was.
  static engine::SceneObject* create(std::string_view name, const glm::vec3& at, const glm::quat& rotation,
                                     std::string* made = nullptr);
};

}  // namespace game
