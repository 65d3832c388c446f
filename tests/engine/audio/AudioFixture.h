#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "tests/support/EngineFixture.h"

namespace testing_support {

// A sine tone of `seconds` at `hz`, as a clip.
std::shared_ptr<const engine::SoundClip> sineClip(float hz, double seconds, int sampleRate = 22050,
                                                  float amplitude = 0.5f);

// An engine with an audio system on the given output, and a scene to put sources in.
class AudioFixture : public EngineFixture {
 protected:
  explicit AudioFixture(engine::AudioOutput output);

  // A source on a new shown object of the loaded scene.
  engine::SoundSource& addSource(std::shared_ptr<const engine::SoundClip> clip, bool loop = false,
                                 const std::string& name = "source");

  engine::AudioSystem& audio;
};

// Keeps what the loopback mixer renders, as separate left and right channels.
struct LoopbackRecording {
  std::vector<float> left, right;

  void attach(engine::AudioSystem& audio);
  void clear();
  // Root mean square of a channel's samples [from, to).
  static double rms(const std::vector<float>& channel, std::size_t from = 0, std::size_t to = SIZE_MAX);
  // Sign changes of a channel over [from, to).
  static int zeroCrossings(const std::vector<float>& channel, std::size_t from = 0, std::size_t to = SIZE_MAX);
};

}  // namespace testing_support
