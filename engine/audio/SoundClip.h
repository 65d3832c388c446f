#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A piece of mono sound: PCM samples in [-1, 1] at a sample rate. Clips are shared and
// never change once made, so any number of sound sources can play one at once.
class SoundClip {
 public:
  enum class Use { OneShot, Loop };

  SoundClip(std::string name, int sampleRate, std::vector<float> samples, Use use = Use::OneShot);

  static std::shared_ptr<const SoundClip> make(std::string name, int sampleRate, std::vector<float> samples,
                                               Use use = Use::OneShot);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  std::span<const float> samples() const { return samples_; }
  std::size_t sampleCount() const { return samples_.size(); }
  // Seconds the clip lasts at pitch 1.
  double length() const { return sampleRate_ > 0 ? double(samples_.size()) / sampleRate_ : 0.0; }
  // Made to repeat without a seam (engine layers, music), or to play once (a crash).
  Use use() const { return use_; }
  bool madeToLoop() const { return use_ == Use::Loop; }

 private:
  std::string name_;
  int sampleRate_;
  std::vector<float> samples_;
  Use use_;
};

}  // namespace engine
