#pragma once

#include <functional>
#include <memory>
#include <span>

#include <glm/vec3.hpp>

#include "engine/module/EngineModule.h"

namespace engine {

class SoundSource;

// Where the mixed sound goes.
enum class AudioOutput {
  Device,    // the system's default sound device, heard in real time
  Loopback,  // mixed offline, frame by frame with the game's real clock (no hardware)
  Silent,    // not mixed at all
};

const char* audioOutputName(AudioOutput output);

// The sound of the game: an engine module that makes the sound sources heard. It opens
// the default sound device, or when none opens an offline (loopback) mixer, or else runs
// silently; sources behave the same in all three cases (see SoundSource).
//
// At the end of each frame it hands the sources' changes to the mixer; the loopback
// mixer then renders as much sound as the frame lasted in real time and passes it to
// the loopback sink, if one is set (recording a run, checking what was heard).
//
// The master volume is the gain of everything heard ("sound off" sets it to 0); it
// belongs to the process's audio, so it outlives scene loads. One audio system exists
// at a time; it is the current one from its creation to its end.
class AudioSystem : public EngineModule {
 public:
  static constexpr int kLoopbackRate = 44100;
  // Interleaved stereo frames: left, right, left, right...
  using LoopbackSink = std::function<void(std::span<const float> stereo)>;

  explicit AudioSystem(AudioOutput wanted = AudioOutput::Device);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // What actually opened, which may be less than what was asked for.
  AudioOutput output() const;

  float masterVolume() const;
  // Limited to [0, 1].
  void setMasterVolume(float volume);

  // Where the spatial sources are heard from (the camera's pose, in world space).
  void setListenerPose(const glm::vec3& position, const glm::vec3& forward, const glm::vec3& up);

  void setLoopbackSink(LoopbackSink sink);
  // Renders out.size() / 2 stereo frames from the loopback mixer now, into `out`; false
  // (and silence) for the other outputs.
  bool renderLoopback(std::span<float> out);

  // Sources that are being followed, and how many hold a mixer voice.
  std::size_t sourceCount() const;
  std::size_t voiceCount() const;

  void onFrameEnd() override;

  static AudioSystem* current() { return current_; }

 private:
  friend class SoundSource;
  void join(SoundSource& source);
  void leave(SoundSource& source);

  struct Impl;
  std::unique_ptr<Impl> impl_;
  static inline AudioSystem* current_ = nullptr;
};

}  // namespace engine
