#include "engine/audio/ImpactSounds.h"

#include <cmath>

#include "engine/audio/ClipBuilder.h"
#include "engine/audio/Oscillator.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

// A struck, decaying tone whose pitch may fall (`toHz`), as a one-shot layer.
ClipBuilder strike(double seconds, double hz, double toHz, double decayPerSecond, double glidePerSecond = 30.0) {
  ClipBuilder layer(seconds, SoundClip::Use::OneShot);
  const int rate = layer.sampleRate();
  Oscillator tone(Oscillator::Wave::Sine, rate);
  auto samples = layer.samples();
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double t = double(i) / rate;
    const double f = toHz + (hz - toHz) * std::exp(-glidePerSecond * t);
    samples[i] = float(std::exp(-decayPerSecond * t)) * tone.next(f);
  }
  return layer;
}

// A burst of filtered noise dying away at `decayPerSecond`.
ClipBuilder burst(double seconds, std::uint64_t seed, Biquad colour, double decayPerSecond) {
  ClipBuilder layer = ClipBuilder::filteredNoise(seconds, SoundClip::Use::OneShot, seed, {colour});
  layer.shape([&](double t) { return std::exp(-decayPerSecond * t); });
  return layer;
}

}  // namespace

std::shared_ptr<const SoundClip> makeCrashSound() {
  constexpr double kSeconds = 1.5;
  const int rate = ClipBuilder::kRate;
  ClipBuilder clip(kSeconds, SoundClip::Use::OneShot);
  // The body of the hit, the thump under it, bent metal ringing, and debris settling.
  clip.mix(burst(kSeconds, 71, Biquad::lowPass(rate, 3200, 0.8f), 4.5), 0, 0.8f);
  clip.mix(strike(0.6, 95, 45, 9.0), 0, 0.9f);
  struct Ring {
    double hz, decay;
    float level;
  };
  for (const Ring r : {Ring{523, 4.0, 0.18f}, Ring{1187, 5.5, 0.14f}, Ring{2213, 7.0, 0.1f}, Ring{3511, 9.0, 0.07f}})
    clip.mix(strike(kSeconds, r.hz, r.hz * 0.985, r.decay, 4.0), 0, r.level);
  Random random(72);
  for (int i = 0; i < 14; ++i) {
    const double at = random.range(0.08f, 0.9f);
    const ClipBuilder bit = burst(0.05, 73 + std::uint64_t(i), Biquad::bandPass(rate, random.range(1500.f, 5000.f), 2.f), 70);
    clip.mix(bit, clip.sampleAt(at), random.range(0.1f, 0.35f) * float(1.0 - at));
  }
  return clip.finish("Crash", 0.9f);
}

std::shared_ptr<const SoundClip> makeGearChangeSound() {
  constexpr double kSeconds = 0.3;
  const int rate = ClipBuilder::kRate;
  ClipBuilder clip(kSeconds, SoundClip::Use::OneShot);
  // The lever's click, then the dogs of the gearbox meeting: a short low clunk.
  clip.mix(burst(0.04, 81, Biquad::bandPass(rate, 3200, 1.4f), 90), 0, 0.5f);
  clip.mix(strike(0.25, 140, 80, 22.0, 60.0), clip.sampleAt(0.012), 0.9f);
  clip.mix(strike(0.2, 1850, 1830, 35.0), clip.sampleAt(0.012), 0.12f);
  return clip.finish("GearChange", 0.8f);
}

}  // namespace engine
