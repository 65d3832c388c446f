#pragma once

// Private to the physics layer: a cheap way to tell whether an object may have moved.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {
class Transform;
}

namespace engine::physics_detail {

// The local poses of an object and all its ancestors, as they were when taken. While they
// match, the object's world pose is what it was: comparing them is far cheaper than
// building world matrices for hundreds of colliders that never move.
class TransformStamp {
 public:
  bool matches(const Transform& t) const;
  void take(const Transform& t);

 private:
  struct Level {
    const Transform* transform = nullptr;
    glm::vec3 position{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 scale{1.f};
  };
  std::vector<Level> levels_;  // the object first, then up to its root
};

}  // namespace engine::physics_detail
