#pragma once

#include <memory>

namespace engine {

class SoundClip;

// What the wheels sound like on the ground, synthesised as seamless loops: rolling and
// skidding, on a hard street and on loose gravel.
std::shared_ptr<const SoundClip> makeStreetRollLoop();
std::shared_ptr<const SoundClip> makeGravelRollLoop();
std::shared_ptr<const SoundClip> makeStreetSkidLoop();
std::shared_ptr<const SoundClip> makeGravelSkidLoop();

}  // namespace engine
