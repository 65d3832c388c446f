/*
 * Tracks playback as a position and the real time at which it was true. Nothing ticks it:
 * `advance` catches up whenever the state is asked for, or before loop or pitch changes. The audio
 * system is joined on `play` and left on destruction, while setters only flag changes for it.
 */
#include "engine/audio/SoundSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {
double realNow() {
  const Time* t = Time::current();
  return t ? t->realSinceStart() : 0.0;
}
}  // namespace

SoundSource::SoundSource(std::shared_ptr<const SoundClip> clip, bool loop) : clip_(std::move(clip)), loop_(loop) {}

SoundSource::~SoundSource() { leaveAudioSystem(); }

void SoundSource::setClip(std::shared_ptr<const SoundClip> clip) {
  if (clip == clip_) return;
  // Also resets the position, which would mean nothing in another clip.
  stop();
  clip_ = std::move(clip);
}

void SoundSource::setLoop(bool on) {
  if (on == loop_) return;
  advance();  // the time played so far counts under the old setting
  loop_ = on;
  touch();
}

void SoundSource::setVolume(float volume) {
  // Checked before clamping, since clamp lets NaN through; a volume that is not finite becomes
  // silence, a pitch normal speed.
  volume = std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : 0.f;
  if (volume == volume_) return;
  volume_ = volume;
  touch();
}

void SoundSource::setPitch(float pitch) {
  pitch = std::isfinite(pitch) ? std::clamp(pitch, 0.f, kMaxPitch) : 1.f;
  if (pitch == pitch_) return;
  advance();  // the time played so far ran at the old rate
  pitch_ = pitch;
  touch();
}

void SoundSource::setSpatial(bool on) {
  if (on == spatial_) return;
  spatial_ = on;
  touch();
}

bool SoundSource::canPlay() const {
  return clip_ && clip_->sampleCount() > 0 && enabled() && object().shownInHierarchy() && !object().isDestroyed();
}

void SoundSource::play() {
  if (!canPlay()) {
    stop();
    return;
  }
  playing_ = true;
  position_ = 0.0;
  clockAt_ = realNow();
  // Lets a restart be told from a clip that simply went on playing.
  ++startCount_;
  joinAudioSystem();
}

void SoundSource::stop() {
  playing_ = false;
  position_ = 0.0;
}

bool SoundSource::isPlaying() const {
  advance();
  return playing_;
}

double SoundSource::time() const {
  advance();
  return position_;
}

void SoundSource::advance() const {
  if (!playing_) return;
  // A source that can no longer play stops here, even if no `stop` was called.
  if (!canPlay()) {
    playing_ = false;
    position_ = 0.0;
    return;
  }
  const double now = realNow();
  // Two seconds at pitch 1.5 add 3 s of clip; a clock that went back adds nothing.
  position_ += std::max(0.0, now - clockAt_) * pitch_;
  clockAt_ = now;
  const double length = clip_->length();
  if (position_ < length) return;
  if (loop_) {
    // Keeps the overshoot, however many loops have passed: 5.5 s into a 2 s clip becomes 1.5 s.
    // `canPlay` has ruled out an empty clip, so the length is not zero.
    position_ = std::fmod(position_, length);
  } else {
    playing_ = false;
    position_ = 0.0;
  }
}

void SoundSource::onShown() {
  if (playOnShow_) play();
}

void SoundSource::onHidden() { stop(); }

void SoundSource::onDestroyed() {
  stop();
  leaveAudioSystem();
}

void SoundSource::joinAudioSystem() {
  AudioSystem* current = AudioSystem::current();
  if (current == system_) return;
  leaveAudioSystem();
  if (current) current->join(*this);
}

void SoundSource::leaveAudioSystem() {
  if (system_) system_->leave(*this);
}

}  // namespace engine
