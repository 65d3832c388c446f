#pragma once

// Private to the physics layer: a cheap way to tell whether an object may have moved.

#include <cstdint>
#include <vector>

namespace engine {
class Transform;
}

namespace engine::physics_detail {

// Which local poses an object and all its ancestors had when taken (their pose versions).
// While they match, the object's world pose is what it was: comparing them is far cheaper
// than building world matrices for hundreds of colliders that never move.
class TransformStamp {
 public:
  bool matches(const Transform& t) const;
  void take(const Transform& t);

 private:
  struct Level {
    const Transform* transform = nullptr;
    std::uint64_t version = 0;
  };
  std::vector<Level> levels_;  // the object first, then up to its root
};

}  // namespace engine::physics_detail
