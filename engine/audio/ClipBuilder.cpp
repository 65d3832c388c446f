/*
 * Synthesises clips in a float buffer that starts silent: layers are added, filtered and scaled,
 * and finish() turns the result into a SoundClip. Whether the clip loops decides how edges are
 * treated throughout.
 */
#include "engine/audio/ClipBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace engine {
namespace {
constexpr double kFadeIn = 0.002;   // seconds; keeps an attack sharp
constexpr double kFadeOut = 0.03;
}  // namespace

// At least one sample is kept, so finish() can touch the first and last.
ClipBuilder::ClipBuilder(double seconds, SoundClip::Use use, int sampleRate)
    : rate_(std::max(sampleRate, 1)), use_(use), samples_(std::size_t(std::max<std::int64_t>(std::llround(seconds * rate_), 1))) {}

std::int64_t ClipBuilder::sampleAt(double seconds) const { return std::llround(seconds * rate_); }

// Wraps any start onto a loop: in 10 samples, -3 becomes 7. A one-shot keeps a negative start, and
// what falls before 0 is dropped.
ClipBuilder::Cursor ClipBuilder::cursor(std::int64_t from) {
  const auto n = std::int64_t(samples_.size());
  if (loops()) {
    from %= n;
    if (from < 0) from += n;
  }
  return Cursor(samples_.data(), n, from, loops());
}

void ClipBuilder::mix(const ClipBuilder& layer, std::int64_t at, float gain) {
  Cursor out = cursor(at);
  for (float s : layer.samples()) out.add(s * gain);
}

void ClipBuilder::addNoise(std::uint64_t seed, float amplitude) {
  Random random(seed);
  for (float& s : samples_) s += random.range(-amplitude, amplitude);
}

ClipBuilder ClipBuilder::filteredNoise(double seconds, SoundClip::Use use, std::uint64_t seed,
                                       std::initializer_list<Biquad> filters) {
  ClipBuilder layer(seconds, use);
  layer.addNoise(seed);
  for (const Biquad& f : filters) layer.filter(f);
  layer.normalize(1.f);
  return layer;
}

// Takes its own copy, so the caller's filter state is untouched.
void ClipBuilder::filter(Biquad biquad) {
  if (loops()) {
    // Once round to settle the filter on the end of the loop, then for real.
    for (float s : samples_) biquad.process(s);
  }
  for (float& s : samples_) s = biquad.process(s);
}

void ClipBuilder::normalize(float peak) {
  float loudest = 0.f;
  for (float s : samples_) loudest = std::max(loudest, std::fabs(s));
  if (loudest <= 0.f) return;
  const float gain = peak / loudest;
  for (float& s : samples_) s *= gain;
}

std::shared_ptr<const SoundClip> ClipBuilder::finish(std::string name, float peak) {
  if (!loops()) {
    const double total = seconds();
    shape([&](double t) { return std::clamp(std::min(t / kFadeIn, (total - t) / kFadeOut), 0.0, 1.0); });
    samples_.front() = samples_.back() = 0.f;
  }
  // Comes after the fades, which may have lowered the loudest sample. The samples are then moved
  // out, so finish() is the builder's last call.
  normalize(peak);
  return SoundClip::make(std::move(name), rate_, std::move(samples_), use_);
}

}  // namespace engine
