#pragma once

#include <memory>

namespace engine {

class SoundClip;

// Short sounds played once: the bike hitting something, and the clunk of a gear change.
std::shared_ptr<const SoundClip> makeCrashSound();
std::shared_ptr<const SoundClip> makeGearChangeSound();

}  // namespace engine
