#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"

namespace engine {

class AudioSystem;
class SoundClip;

// A sound source on a scene object: a clip, looping or not, with a volume and a pitch.
//
// Its state is its own: `play` starts the clip from the beginning, `stop` ends it, and a
// clip that does not loop stops by itself once its length (divided by the pitch) has
// passed in real time. The audio system only follows that state to make it heard, so a
// source behaves the same with a sound device, with an offline (loopback) device or with
// none. Sources keep playing at time scale 0, as music and menu sounds must under the
// pause page; whoever wants them quiet stops them.
//
// A source plays only while its object is shown and it is enabled: hiding or disabling
// it stops it, and a source made to play on show starts from the beginning each time it
// is shown. Changing the clip stops the source (callers start the new clip themselves).
// Volume is limited to [0, 1] and pitch to [0, kMaxPitch].
class SoundSource : public Component {
 public:
  static constexpr float kMaxPitch = 10.f;

  SoundSource() = default;
  explicit SoundSource(std::shared_ptr<const SoundClip> clip, bool loop = false);
  ~SoundSource() override;

  const std::shared_ptr<const SoundClip>& clip() const { return clip_; }
  void setClip(std::shared_ptr<const SoundClip> clip);
  bool loop() const { return loop_; }
  void setLoop(bool on);
  float volume() const { return volume_; }
  void setVolume(float volume);
  float pitch() const { return pitch_; }
  void setPitch(float pitch);
  // Spatial sources are heard from where their object stands, relative to the listener;
  // the others (music, menu sounds) are heard the same wherever the listener is.
  bool spatial() const { return spatial_; }
  void setSpatial(bool on);
  bool playOnShow() const { return playOnShow_; }
  void setPlayOnShow(bool on) { playOnShow_ = on; }

  // Starts the clip from its beginning (again, if it was playing). Nothing happens
  // without a clip or while the source is hidden or disabled.
  void play();
  void stop();
  bool isPlaying() const;
  // Seconds into the clip (0 when stopped).
  double time() const;

  void onShown() override;
  void onHidden() override;
  void onDestroyed() override;

 private:
  friend class AudioSystem;

  bool canPlay() const;
  // Brings the play position up to the current real time.
  void advance() const;
  void joinAudioSystem();
  void leaveAudioSystem();
  void touch() { settingsChanged_ = true; }

  std::shared_ptr<const SoundClip> clip_;
  bool loop_ = false;
  float volume_ = 1.f;
  float pitch_ = 1.f;
  bool spatial_ = false;
  bool playOnShow_ = false;

  mutable bool playing_ = false;
  mutable double position_ = 0.0;  // seconds into the clip
  mutable double clockAt_ = 0.0;   // real time at which position_ was true

  // What the audio system needs to follow this source.
  AudioSystem* system_ = nullptr;
  int voice_ = -1;                   // the system's voice slot, -1 for none
  std::uint32_t startCount_ = 0;     // counts play() calls, so a restart is seen
  bool settingsChanged_ = true;      // volume, pitch, loop or spatial changed
};

}  // namespace engine
