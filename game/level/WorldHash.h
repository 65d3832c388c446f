#pragma once

#include <cstdint>
#include <string>

namespace engine {
class SceneRuntime;
}

namespace game {

// A hash of the world's state: the pose and the velocities of every rigid body of the
// scene, in the scene's order, to the bit. Two runs of the same inputs that end with the
// same hash ended in the same place; one bit of drift anywhere changes it.
struct WorldHash {
  static std::uint64_t of(const engine::SceneRuntime& runtime);
  static std::string hex(std::uint64_t hash);
};

}  // namespace game
