/*
 * Builds sine clips, an engine with an audio system and one loaded scene, and a recorder that
 * splits the mixer's interleaved stereo into two channels. Tests attach the recorder, run frames,
 * then measure loudness with rms or pitch with zeroCrossings; clear() drops what was heard while
 * settings were still changing.
 */
#include "tests/engine/audio/AudioFixture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/SceneObject.h"

namespace testing_support {

std::shared_ptr<const engine::SoundClip> sineClip(float hz, double seconds, int sampleRate, float amplitude) {
  std::vector<float> samples(std::size_t(std::lround(seconds * sampleRate)));
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = amplitude * float(std::sin(2.0 * std::numbers::pi * hz * double(i) / sampleRate));
  return engine::SoundClip::make("sine", sampleRate, std::move(samples));
}

AudioFixture::AudioFixture(engine::AudioOutput output) : audio(engine.addModule<engine::AudioSystem>(output)) {
  loadScene("Sound", 1, [] {});
}

engine::SoundSource& AudioFixture::addSource(std::shared_ptr<const engine::SoundClip> clip, bool loop,
                                             const std::string& name) {
  return engine::SceneObject::create(name).add<engine::SoundSource>(std::move(clip), loop);
}

void LoopbackRecording::attach(engine::AudioSystem& audio) {
  // The sink holds a pointer to this recording, so the recording must stay at its address for as
  // long as the sink can be called.
  audio.setLoopbackSink([this](std::span<const float> stereo) {
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
      left.push_back(stereo[i]);
      right.push_back(stereo[i + 1]);
    }
  });
}

void LoopbackRecording::clear() {
  left.clear();
  right.clear();
}

double LoopbackRecording::rms(const std::vector<float>& channel, std::size_t from, std::size_t to) {
  to = std::min(to, channel.size());
  if (from >= to) return 0.0;
  double sum = 0.0;
  for (std::size_t i = from; i < to; ++i) sum += double(channel[i]) * channel[i];
  return std::sqrt(sum / double(to - from));
}

int LoopbackRecording::zeroCrossings(const std::vector<float>& channel, std::size_t from, std::size_t to) {
  to = std::min(to, channel.size());
  int count = 0;
  // Zero counts as positive, so the samples -1, 0, 1 make one crossing, not two.
  for (std::size_t i = from + 1; i < to; ++i)
    if ((channel[i - 1] < 0.f) != (channel[i] < 0.f)) ++count;
  return count;
}

}  // namespace testing_support
