#pragma once

#include <glm/vec4.hpp>
#include <memory>
#include <string>

namespace engine {
class SoundClip;
}

namespace game {

// How one kind of ground looks and sounds under the wheels. The bike's table of these is
// searched in order for the tag of the collider under a wheel.
struct HitGround {
  std::string tag = "street";  // compared exactly with the ground collider's object tag
  // Loose ground (gravel, sand): the wheel throws particles and makes its sound whenever
  // the bike moves faster than speed 5 without the handbrake.
  bool grounded = false;
  std::shared_ptr<const engine::SoundClip> brakeSound;   // while braking or sliding; none by default
  std::shared_ptr<const engine::SoundClip> groundSound;  // while rolling; none by default
  glm::vec4 brakeColor{0.f};  // RGBA 0..1: start colour of the wheel particles
};

}  // namespace game
