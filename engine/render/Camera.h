#pragma once

#include <glm/mat4x4.hpp>

#include "engine/scene/Component.h"

namespace engine {

class SceneRuntime;

// A perspective camera looking along its object's forward axis (+z), y up. One camera is
// drawn at a time: the active camera with the highest `depth`; among equals, the one
// made last (a level's camera rig made after a placeholder camera wins).
class Camera : public Component {
 public:
  float fieldOfView = 60.f;  // vertical, degrees
  float nearClip = 0.3f;     // metres
  float farClip = 1000.f;
  float depth = 0.f;

  glm::mat4 viewMatrix() const;
  glm::mat4 projectionMatrix(float aspect) const;

  // The camera that is drawn, or nullptr when no camera is active.
  static Camera* drawn(const SceneRuntime& runtime);
};

}  // namespace engine
