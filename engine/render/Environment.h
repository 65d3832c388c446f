#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace engine {

class SceneRuntime;

// The sky, the distance fog and the ambient light of a scene, put on any object of it
// (the first active one counts). A scene without one gets these defaults.
class Environment : public Component {
 public:
  glm::vec3 skyTop{0.28f, 0.50f, 0.82f};
  glm::vec3 skyHorizon{0.72f, 0.82f, 0.92f};
  glm::vec3 ground{0.36f, 0.38f, 0.36f};  // below the horizon, where no mesh is
  glm::vec3 ambient{0.30f, 0.32f, 0.36f};
  bool fog = true;
  glm::vec3 fogColor{0.72f, 0.82f, 0.92f};
  float fogStart = 60.f;  // metres from the camera where fog begins
  float fogEnd = 400.f;   // and where it hides everything

  // The scene's settings: its first active Environment's, or the defaults.
  static const Environment& of(const SceneRuntime& runtime);
};

}  // namespace engine
