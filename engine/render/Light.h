#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace engine {

// A light on its object. Directional (the sun) shines along the object's forward axis
// from far away; a point light (a lamp, a brake light) shines from the object's position
// and fades to nothing at `range`. What it adds is colour x intensity, so intensity 0
// is dark and a brake light at 8 glows strongly.
class Light : public Component {
 public:
  enum class Type { Directional, Point };

  Light() = default;
  explicit Light(Type t, glm::vec3 c = glm::vec3(1.f), float i = 1.f) : type(t), color(c), intensity(i) {}

  Type type = Type::Point;
  glm::vec3 color{1.f};
  float intensity = 1.f;
  float range = 10.f;  // metres, point lights only
};

}  // namespace engine
