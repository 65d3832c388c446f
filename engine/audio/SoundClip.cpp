#include "engine/audio/SoundClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

SoundClip::SoundClip(std::string name, int sampleRate, std::vector<float> samples, Use use)
    : name_(std::move(name)), sampleRate_(std::max(sampleRate, 1)), samples_(std::move(samples)), use_(use) {
  // Whatever made the samples, what a clip holds is playable: finite and within [-1, 1].
  for (float& s : samples_) s = std::isfinite(s) ? std::clamp(s, -1.f, 1.f) : 0.f;
}

std::shared_ptr<const SoundClip> SoundClip::make(std::string name, int sampleRate, std::vector<float> samples,
                                                 Use use) {
  return std::make_shared<const SoundClip>(std::move(name), sampleRate, std::move(samples), use);
}

}  // namespace engine
