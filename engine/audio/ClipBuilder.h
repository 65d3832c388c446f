#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/Biquad.h"
#include "engine/audio/SoundClip.h"

namespace engine {

// A clip being synthesised. A loop is built on a circle: whatever runs past its end comes
// back in at its beginning and filters run as if it repeated forever, so it repeats
// without a seam. A one-shot drops what runs past its end and is faded to silence at
// both ends so it starts and stops without a click.
//
// Clips are built from layers, which are builders too: a noise layer is filled, filtered
// and shaped on its own, then mixed into the clip.
class ClipBuilder {
 public:
  static constexpr int kRate = 22050;

  ClipBuilder(double seconds, SoundClip::Use use, int sampleRate = kRate);

  int sampleRate() const { return rate_; }
  std::size_t size() const { return samples_.size(); }
  double seconds() const { return double(samples_.size()) / rate_; }
  bool loops() const { return use_ == SoundClip::Use::Loop; }
  std::int64_t sampleAt(double seconds) const;
  std::span<float> samples() { return samples_; }
  std::span<const float> samples() const { return samples_; }

  // Adds samples one after another from an index on: a loop wraps what runs past its end
  // back to its beginning, a one-shot drops it (notes are written sample by sample).
  class Cursor {
   public:
    void add(float value) {
      if (index_ >= 0 && index_ < size_) data_[index_] += value;
      if (++index_ == size_ && wraps_) index_ = 0;
    }

   private:
    friend class ClipBuilder;
    Cursor(float* data, std::int64_t size, std::int64_t index, bool wraps)
        : data_(data), size_(size), index_(index), wraps_(wraps) {}
    float* data_;
    std::int64_t size_, index_;
    bool wraps_;
  };
  Cursor cursor(std::int64_t from);
  // Adds `layer` from sample `at` on, times `gain`.
  void mix(const ClipBuilder& layer, std::int64_t at = 0, float gain = 1.f);
  // Adds white noise in [-amplitude, amplitude], the same for the same seed.
  void addNoise(std::uint64_t seed, float amplitude = 1.f);
  // A layer of white noise through `filters`, scaled to a peak of 1: hiss, rumble, wind.
  static ClipBuilder filteredNoise(double seconds, SoundClip::Use use, std::uint64_t seed,
                                   std::initializer_list<Biquad> filters);
  void filter(Biquad biquad);
  // Multiplies every sample by `gain(seconds from the start)`.
  template <class Gain>
  void shape(Gain gain) {
    for (std::size_t i = 0; i < samples_.size(); ++i) samples_[i] *= float(gain(double(i) / rate_));
  }
  // Scales so the loudest sample is `peak` (nothing for silence).
  void normalize(float peak);

  // The finished clip, normalised to `peak`.
  std::shared_ptr<const SoundClip> finish(std::string name, float peak);

 private:
  int rate_;
  SoundClip::Use use_;
  std::vector<float> samples_;
};

}  // namespace engine
