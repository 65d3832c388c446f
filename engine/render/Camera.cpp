#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/SceneRuntime.h"

namespace engine {

glm::mat4 Camera::viewMatrix() const {
  // The inverse of the camera's pose without its scale.
  const Transform& t = transform();
  const glm::mat4 pose = glm::translate(glm::mat4(1.f), t.position()) * glm::mat4_cast(t.rotation());
  return glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
  // Left-handed: the camera looks down +z, as the scene's forward axis does.
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect > 0.f ? aspect : 1.f, nearClip, farClip);
}

Camera* Camera::drawn(const SceneRuntime& runtime) {
  Camera* best = nullptr;
  for (Camera* c : runtime.findComponents<Camera>())
    if (c->isActive() && (!best || c->depth >= best->depth)) best = c;
  return best;
}

}  // namespace engine
