#include "engine/audio/EngineSounds.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/ClipBuilder.h"
#include "engine/audio/Oscillator.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kLoopSeconds = 1.0;  // whole numbers of hertz fit it exactly

// One engine layer: a harmonic series on `fundamental` (whole hertz), thumping at half of
// it as a four-stroke fires every other turn, with combustion rasp on each firing.
struct EngineLayer {
  const char* name;
  int fundamental;     // Hz at pitch 1
  double rolloff;      // harmonic k has amplitude 1 / k^rolloff
  double brightness;   // Hz: harmonics above it are left out
  double thump;        // 0..1: depth of the firing pulse
  float rasp;          // level of the noise on each firing
  float raspHz;        // centre of that noise
  std::uint64_t seed;
};

constexpr EngineLayer kIdle{"EngineIdle", 44, 1.25, 700, 0.65, 0.05f, 500, 11};
constexpr EngineLayer kLow{"EngineLow", 60, 1.0, 1400, 0.5, 0.10f, 900, 12};
constexpr EngineLayer kHigh{"EngineHigh", 90, 0.8, 2800, 0.35, 0.18f, 1800, 13};

std::shared_ptr<const SoundClip> engineLayer(const EngineLayer& layer) {
  ClipBuilder clip(kLoopSeconds, SoundClip::Use::Loop);
  const int rate = clip.sampleRate();
  const int harmonics = std::max(1, int(layer.brightness / layer.fundamental));
  Random random(layer.seed);
  std::vector<Oscillator> partials;
  std::vector<float> levels;
  for (int k = 1; k <= harmonics; ++k) {
    partials.emplace_back(Oscillator::Wave::Sine, rate, random.value());
    levels.push_back(float(1.0 / std::pow(k, layer.rolloff)));
  }

  const double firing = layer.fundamental / 2.0;  // a whole number of cycles: fundamentals are even
  auto pulse = [&](double t) {
    const double c = 0.5 + 0.5 * std::cos(kTwoPi * firing * t);
    return 1.0 - layer.thump + layer.thump * c * c;
  };
  auto samples = clip.samples();
  for (std::size_t i = 0; i < samples.size(); ++i) {
    float tone = 0.f;
    for (std::size_t k = 0; k < partials.size(); ++k)
      tone += levels[k] * partials[k].next((k + 1) * layer.fundamental);
    samples[i] = tone * float(pulse(double(i) / rate));
  }
  ClipBuilder rasp = ClipBuilder::filteredNoise(kLoopSeconds, SoundClip::Use::Loop, layer.seed * 101,
                                                {Biquad::bandPass(rate, layer.raspHz, 1.2f)});
  rasp.shape([&](double t) { return std::pow(pulse(t), 3.0); });
  rasp.normalize(1.f);
  clip.normalize(1.f);
  clip.mix(rasp, 0, layer.rasp);
  return clip.finish(layer.name, 0.8f);
}

}  // namespace

std::shared_ptr<const SoundClip> makeEngineIdleLoop() { return engineLayer(kIdle); }
std::shared_ptr<const SoundClip> makeEngineLowLoop() { return engineLayer(kLow); }
std::shared_ptr<const SoundClip> makeEngineHighLoop() { return engineLayer(kHigh); }

std::shared_ptr<const SoundClip> makeBoostLoop() {
  ClipBuilder clip(kLoopSeconds, SoundClip::Use::Loop);
  const int rate = clip.sampleRate();
  // A jet of gas: a bright hiss over a low roar, fluttering a little.
  constexpr auto kLoop = SoundClip::Use::Loop;
  clip.mix(ClipBuilder::filteredNoise(kLoopSeconds, kLoop, 21, {Biquad::bandPass(rate, 2600, 0.8f), Biquad::highPass(rate, 900)}), 0,
           0.7f);
  clip.mix(ClipBuilder::filteredNoise(kLoopSeconds, kLoop, 22, {Biquad::lowPass(rate, 260, 1.1f)}), 0, 0.5f);
  clip.shape([](double t) { return 0.8 + 0.12 * std::sin(kTwoPi * 7 * t) + 0.08 * std::sin(kTwoPi * 17 * t + 1.0); });
  return clip.finish("Boost", 0.75f);
}

}  // namespace engine
