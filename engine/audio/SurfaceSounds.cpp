/*
 * Builds the loops for rolling and skidding wheels on street and gravel. Each mixes filtered noise
 * layers with what marks its surface: scattered grains for gravel, a wavering saw tone for the
 * street skid. Layers share the clip's length, and swells run whole cycles within it, so the end
 * meets the beginning. Layers of one clip use different seeds to keep their noise from coinciding.
 */
#include "engine/audio/SurfaceSounds.h"

#include <cmath>
#include <numbers>

#include "engine/audio/ClipBuilder.h"
#include "engine/audio/Oscillator.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

ClipBuilder noiseLayer(double seconds, std::uint64_t seed, std::initializer_list<Biquad> filters) {
  return ClipBuilder::filteredNoise(seconds, SoundClip::Use::Loop, seed, filters);
}

// Stones under the tyre: short bright crackles at random places around the loop.
ClipBuilder grains(double seconds, std::uint64_t seed, int perSecond, float hz) {
  ClipBuilder layer(seconds, SoundClip::Use::Loop);
  const int rate = layer.sampleRate();
  Random random(seed);
  // 320 grains a second over 2 s make 640, dense enough to overlap.
  const int count = int(perSecond * seconds);
  for (int g = 0; g < count; ++g) {
    const std::int64_t at = random.range(0, int(layer.size()));
    // From 2 ms to about 8.3 ms, whatever the sample rate.
    const int length = random.range(rate / 500, rate / 120);
    const float level = random.range(0.2f, 1.f);
    // A new filter for each grain: it carries nothing over from the last one, and its own centre,
    // 1680 to 3360 Hz for an `hz` of 2400, makes the stones differ.
    Biquad colour = Biquad::bandPass(rate, hz * random.range(0.7f, 1.4f), 1.5f);
    ClipBuilder::Cursor out = layer.cursor(at);
    for (int i = 0; i < length; ++i) {
      // Scaled to the grain's length, so short and long grains alike fade to about 0.25%.
      const float envelope = std::exp(-6.f * float(i) / float(length));
      out.add(level * envelope * colour.process(random.range(-1.f, 1.f)));
    }
  }
  // The sum of overlapping grains depends on chance and density; levelling it here gives the
  // callers' mix weights a steady meaning.
  layer.normalize(1.f);
  return layer;
}

}  // namespace

std::shared_ptr<const SoundClip> makeStreetRollLoop() {
  constexpr double kSeconds = 2.0;
  const int rate = ClipBuilder::kRate;
  ClipBuilder clip(kSeconds, SoundClip::Use::Loop);
  // Tyre rumble with a faint hiss of tread on asphalt, swelling slowly.
  clip.mix(noiseLayer(kSeconds, 31, {Biquad::lowPass(rate, 220, 0.9f), Biquad::lowPass(rate, 400)}), 0, 0.8f);
  clip.mix(noiseLayer(kSeconds, 32, {Biquad::bandPass(rate, 1100, 0.9f)}), 0, 0.12f);
  // Three swells per loop, with a gain between 0.7 and 1.
  clip.shape([&](double t) { return 0.85 + 0.15 * std::sin(kTwoPi * 3 * t / kSeconds); });
  return clip.finish("RollStreet", 0.6f);
}

std::shared_ptr<const SoundClip> makeGravelRollLoop() {
  constexpr double kSeconds = 2.0;
  const int rate = ClipBuilder::kRate;
  ClipBuilder clip(kSeconds, SoundClip::Use::Loop);
  clip.mix(noiseLayer(kSeconds, 41, {Biquad::lowPass(rate, 180, 0.9f)}), 0, 0.6f);
  clip.mix(grains(kSeconds, 42, 320, 2400), 0, 0.7f);
  clip.mix(noiseLayer(kSeconds, 43, {Biquad::bandPass(rate, 1800, 0.7f)}), 0, 0.1f);
  return clip.finish("RollGravel", 0.7f);
}

std::shared_ptr<const SoundClip> makeStreetSkidLoop() {
  constexpr double kSeconds = 1.0;
  const int rate = ClipBuilder::kRate;
  ClipBuilder squeal(kSeconds, SoundClip::Use::Loop);
  // A rubber squeal: a bright tone wavering around a whole number of hertz, so its cycles
  // fit the loop exactly, over scraped noise.
  Oscillator tone(Oscillator::Wave::Saw, rate);
  auto samples = squeal.samples();
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double t = double(i) / rate;
    // Both wobbles complete whole cycles in the 1 s loop and average out to nothing, leaving 940
    // cycles of tone. The pitch stays within 3.5%, about 907 to 973 Hz.
    const double hz = 940.0 * (1.0 + 0.025 * std::sin(kTwoPi * 6 * t) + 0.01 * std::sin(kTwoPi * 11 * t));
    samples[i] = tone.next(hz);
  }
  squeal.filter(Biquad::bandPass(rate, 1300, 1.5f));
  // Done after the filter, which changes the level, so that 0.7 below weighs the squeal against
  // the noise.
  squeal.normalize(1.f);
  ClipBuilder clip(kSeconds, SoundClip::Use::Loop);
  clip.mix(squeal, 0, 0.7f);
  clip.mix(noiseLayer(kSeconds, 51, {Biquad::bandPass(rate, 1600, 1.f)}), 0, 0.35f);
  // The phase offset does not disturb the seam, as nine whole cycles still fit the loop.
  clip.shape([](double t) { return 0.8 + 0.2 * std::sin(kTwoPi * 9 * t + 0.5); });
  return clip.finish("SkidStreet", 0.7f);
}

std::shared_ptr<const SoundClip> makeGravelSkidLoop() {
  constexpr double kSeconds = 1.0;
  const int rate = ClipBuilder::kRate;
  ClipBuilder clip(kSeconds, SoundClip::Use::Loop);
  clip.mix(noiseLayer(kSeconds, 61, {Biquad::bandPass(rate, 2000, 0.9f), Biquad::highPass(rate, 600)}), 0, 0.6f);
  // Nearly twice as many grains as in rolling, and brighter ones, for a wheel that scrapes.
  clip.mix(grains(kSeconds, 62, 600, 3000), 0, 0.6f);
  clip.mix(noiseLayer(kSeconds, 63, {Biquad::lowPass(rate, 250)}), 0, 0.3f);
  clip.shape([](double t) {
    // Rates of 5, 13 and 23 per second share no common beat within the loop, so the flutter sounds
    // irregular; the gain stays between 0.4 and 1. They fit only a loop of whole seconds.
    return 0.7 + 0.15 * std::sin(kTwoPi * 5 * t) + 0.1 * std::sin(kTwoPi * 13 * t + 1.3) + 0.05 * std::sin(kTwoPi * 23 * t);
  });
  return clip.finish("SkidGravel", 0.7f);
}

}  // namespace engine
