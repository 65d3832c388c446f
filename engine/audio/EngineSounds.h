#pragma once

#include <memory>

namespace engine {

class SoundClip;

// The motorbike's engine, synthesised: three loops heard together and cross-faded by the
// bike (idle, low and high revs) whose pitch the bike raises with its rpm, and the boost
// hiss. Each loop lasts one second and holds whole cycles of every part, so it repeats
// without a seam at any pitch.
std::shared_ptr<const SoundClip> makeEngineIdleLoop();
std::shared_ptr<const SoundClip> makeEngineLowLoop();
std::shared_ptr<const SoundClip> makeEngineHighLoop();
std::shared_ptr<const SoundClip> makeBoostLoop();

}  // namespace engine
