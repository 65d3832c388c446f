/*
 * Makes the joined sound sources audible through OpenAL: on the default device, in the offline
 * loopback mixer, or not at all when neither opens or silence was asked for. A source that gets a
 * voice holds an index into a pool of OpenAL sources. State flows from the game to the mixer: at
 * the end of a frame each source's settings are compared with what its voice was last given,
 * differences are sent, and the loopback output then renders the frame's real time. OpenAL calls
 * act on the current context, so the public calls bind ours first, and without a context sources
 * are only listed.
 */
#include "engine/audio/AudioSystem.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Spatial sources are at full volume up to this distance and fade with its inverse
// beyond it; farther than the maximum they fade no more.
constexpr float kReferenceDistance = 4.f;
// With OpenAL's default rolloff of 1 the gain is 4 / distance beyond the reference: 0.5 at 8
// units, and 0.008 from 500 on.
constexpr float kMaxDistance = 500.f;
constexpr int kChunkFrames = 1024;

// Our world is x right, y up, z forward; OpenAL's is right-handed with -z forward.
glm::vec3 toMixerSpace(const glm::vec3& v) { return {v.x, v.y, -v.z}; }

// One OpenAL source and what it was last told, so that sync() can tell what has changed.
// `sounding` records our last play or stop; it is not read back from the mixer. `bound` is a
// strong reference, so a clip cannot expire, and its buffer cannot be swept, while a voice still
// uses it.
struct Voice {
  ALuint source = 0;
  SoundSource* owner = nullptr;
  std::shared_ptr<const SoundClip> bound;  // the clip whose buffer is on the source
  std::uint32_t startCount = 0;
  bool sounding = false;
};

// The reference is weak so that the cache does not keep clips alive. It also tells a living clip
// from a new one allocated at the same address, which the map's raw pointer key cannot.
struct CachedBuffer {
  std::weak_ptr<const SoundClip> clip;
  ALuint buffer = 0;
};

}  // namespace

const char* audioOutputName(AudioOutput output) {
  switch (output) {
    case AudioOutput::Device: return "device";
    case AudioOutput::Loopback: return "loopback";
    case AudioOutput::Silent: return "silent";
  }
  // Reached only by a value outside the enumerators.
  return "silent";
}

struct AudioSystem::Impl {
  AudioOutput output = AudioOutput::Silent;
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  LPALCRENDERSAMPLESSOFT renderSamples = nullptr;

  float master = 1.f;
  LoopbackSink sink;
  std::vector<float> chunk = std::vector<float>(2 * kChunkFrames);
  double framesOwed = 0.0;  // the part of a frame's sound not yet rendered

  std::vector<SoundSource*> sources;
  std::vector<Voice> voices;
  // Indices into `voices`. That vector does not shrink until close(), so the indices held by
  // sources stay valid while voices come and go.
  std::vector<int> freeVoices;
  std::unordered_map<const SoundClip*, CachedBuffer> buffers;
  bool toldNoVoice = false;

  // On failure the device may be left open; the caller must run close() before trying another
  // output.
  bool openDevice() {
    device = alcOpenDevice(nullptr);
    if (!device) return false;
    if (!makeContext(nullptr)) return false;
    output = AudioOutput::Device;
    return true;
  }

  // The loopback mixer is an OpenAL extension, so its functions are looked up at run time and each
  // must be found before use.
  bool openLoopback() {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
    auto openLoop = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto supported =
        reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!openLoop || !supported || !renderSamples) return false;
    device = openLoop(nullptr);
    if (!device) return false;
    if (!supported(device, kLoopbackRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) return false;
    // Plain stereo panning and no limiter, so what is rendered follows the gains exactly.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY, kLoopbackRate, ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE, 0};
    if (!makeContext(attributes)) return false;
    output = AudioOutput::Loopback;
    return true;
  }

  // The distance model, Doppler factor and listener gain belong to the current context, so they
  // are set only after it has been made current.
  bool makeContext(const ALCint* attributes) {
    context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) return false;
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    alDopplerFactor(0.f);
    alListenerf(AL_GAIN, master);
    return alGetError() == AL_NO_ERROR;
  }

  // Also cleans up after a half-finished open. Sources go before buffers because OpenAL refuses to
  // delete a buffer still attached to a source, and the context is released before it is
  // destroyed. The master volume and the sink are kept.
  void close() {
    if (context) {
      bind();
      for (Voice& v : voices)
        if (v.source) alDeleteSources(1, &v.source);
      for (auto& [clip, cached] : buffers) alDeleteBuffers(1, &cached.buffer);
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
    voices.clear();
    freeVoices.clear();
    buffers.clear();
    context = nullptr;
    device = nullptr;
    renderSamples = nullptr;
    output = AudioOutput::Silent;
  }

  // One audio system exists at a time; this keeps a second one from mixing into ours.
  void bind() const {
    if (context && alcGetCurrentContext() != context) alcMakeContextCurrent(context);
  }

  // Reuses a freed voice before asking OpenAL for another. Returns -1 when the mixer has none
  // left; the warning is given once per system.
  int acquireVoice(SoundSource& owner) {
    int slot = -1;
    if (!freeVoices.empty()) {
      slot = freeVoices.back();
      freeVoices.pop_back();
    } else {
      ALuint source = 0;
      // Clears any earlier error, so the check below speaks for alGenSources alone.
      alGetError();
      alGenSources(1, &source);
      if (alGetError() != AL_NO_ERROR) {
        if (!toldNoVoice)
          Log::report(LogLevel::Warning, "sound: the mixer has no voice left; further sources play unheard");
        toldNoVoice = true;
        return -1;
      }
      slot = int(voices.size());
      voices.emplace_back().source = source;
    }
    Voice& v = voices[std::size_t(slot)];
    v.owner = &owner;
    alSourcef(v.source, AL_REFERENCE_DISTANCE, kReferenceDistance);
    alSourcef(v.source, AL_MAX_DISTANCE, kMaxDistance);
    return slot;
  }

  // Keeps the OpenAL source for reuse but forgets the rest. The buffer is detached first, since
  // dropping `bound` may let the clip expire and its buffer be deleted.
  void releaseVoice(int slot) {
    Voice& v = voices[std::size_t(slot)];
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, 0);
    const ALuint source = v.source;
    v = Voice{};
    v.source = source;
    freeVoices.push_back(slot);
  }

  // Returns the clip's buffer, uploading it on first use so that sources sharing a clip share one
  // buffer. Returns 0 when the upload fails, and then caches nothing.
  ALuint bufferFor(const std::shared_ptr<const SoundClip>& clip) {
    auto it = buffers.find(clip.get());
    if (it != buffers.end()) {
      if (it->second.clip.lock() == clip) return it->second.buffer;
      alDeleteBuffers(1, &it->second.buffer);  // a gone clip whose address was reused
      buffers.erase(it);
    }
    // Clips no source holds any more give their buffers back.
    std::erase_if(buffers, [](auto& entry) {
      if (!entry.second.clip.expired()) return false;
      alDeleteBuffers(1, &entry.second.buffer);
      return true;
    });
    std::vector<std::int16_t> pcm(clip->sampleCount());
    const auto samples = clip->samples();
    // Full scale 1 becomes 32767, and 0.5 becomes 16383.5, rounded to 16384.
    for (std::size_t i = 0; i < pcm.size(); ++i) pcm[i] = std::int16_t(std::lround(samples[i] * 32767.f));
    ALuint buffer = 0;
    alGetError();
    alGenBuffers(1, &buffer);
    // Mono, because OpenAL places only mono buffers in space.
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), ALsizei(pcm.size() * sizeof(std::int16_t)), clip->sampleRate());
    if (alGetError() != AL_NO_ERROR) {
      Log::report(LogLevel::Error, "sound: the clip \"" + clip->name() + "\" could not be handed to the mixer");
      if (buffer) alDeleteBuffers(1, &buffer);
      return 0;
    }
    buffers[clip.get()] = {clip, buffer};
    return buffer;
  }

  // Brings one voice in line with its source, which must hold a valid voice index.
  void sync(SoundSource& s) {
    Voice& v = voices[std::size_t(s.voice_)];
    const bool playing = s.isPlaying();
    if (s.settingsChanged_) {
      alSourcef(v.source, AL_GAIN, s.volume_);
      alSourcef(v.source, AL_PITCH, s.pitch_);
      alSourcei(v.source, AL_LOOPING, s.loop_ ? AL_TRUE : AL_FALSE);
      alSourcei(v.source, AL_SOURCE_RELATIVE, s.spatial_ ? AL_FALSE : AL_TRUE);
      // Relative to the listener, the origin is the listener's own place, so a non-spatial source
      // is not attenuated by distance.
      if (!s.spatial_) alSource3f(v.source, AL_POSITION, 0.f, 0.f, 0.f);
      s.settingsChanged_ = false;
    }
    if (s.spatial_) {
      const glm::vec3 p = toMixerSpace(s.transform().position());
      alSource3f(v.source, AL_POSITION, p.x, p.y, p.z);
    }
    if (playing) {
      // A voice already playing this start of this clip is left to run. A new start count restarts
      // it even when the clip is the same.
      if (v.sounding && v.startCount == s.startCount_ && v.bound == s.clip_) return;
      alSourceStop(v.source);
      if (v.bound != s.clip_) {
        alSourcei(v.source, AL_BUFFER, 0);
        v.bound.reset();
        const ALuint buffer = bufferFor(s.clip_);
        if (!buffer) return;
        alSourcei(v.source, AL_BUFFER, ALint(buffer));
        v.bound = s.clip_;
      }
      // Starts from the source's own position, so one that was given a voice late joins partway
      // through instead of at the beginning.
      alSourcef(v.source, AL_SEC_OFFSET, float(s.position_));
      alSourcePlay(v.source);
      v.sounding = true;
      v.startCount = s.startCount_;
    } else if (v.sounding) {
      alSourceStop(v.source);
      v.sounding = false;
    }
  }

  // Renders whole sample frames and carries the fraction over, so rounding does not build up into
  // drift. A frame of 1/64 s owes 689.0625: 689 are rendered and 0.0625 waits. Long frames go out
  // in chunks: 2000 becomes 1024 and then 976.
  void renderFrame(float realDelta) {
    framesOwed += double(realDelta) * kLoopbackRate;
    auto frames = std::int64_t(framesOwed);
    framesOwed -= double(frames);
    while (frames > 0) {
      const int n = int(std::min<std::int64_t>(frames, kChunkFrames));
      std::span<float> out(chunk.data(), std::size_t(2 * n));
      renderSamples(device, out.data(), n);
      if (sink) sink(out);
      frames -= n;
    }
  }
};

AudioSystem::AudioSystem(AudioOutput wanted) : impl_(std::make_unique<Impl>()) {
  current_ = this;
  Impl& m = *impl_;
  bool opened = false;
  if (wanted == AudioOutput::Device) {
    opened = m.openDevice();
    if (!opened) {
      // Drops whatever the failed attempt left open, so the next one starts from a clean state.
      m.close();
      Log::report(LogLevel::Warning, "sound: no sound device opened; mixing offline without output");
    }
  }
  if (!opened && wanted != AudioOutput::Silent) {
    opened = m.openLoopback();
    if (!opened) {
      m.close();
      Log::report(LogLevel::Warning, "sound: no offline mixer either; the game runs silently");
    }
  }
}

AudioSystem::~AudioSystem() {
  // Sources outliving the system carry on unheard.
  for (SoundSource* s : impl_->sources) {
    // Cuts the link both ways, so a surviving source keeps no pointer to this system and no stale
    // voice index.
    s->system_ = nullptr;
    s->voice_ = -1;
  }
  impl_->sources.clear();
  impl_->close();
  if (current_ == this) current_ = nullptr;
}

AudioOutput AudioSystem::output() const { return impl_->output; }

float AudioSystem::masterVolume() const { return impl_->master; }

void AudioSystem::setMasterVolume(float volume) {
  // The finite test comes first because std::clamp would let a NaN through.
  impl_->master = std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : 0.f;
  if (!impl_->context) return;
  impl_->bind();
  alListenerf(AL_GAIN, impl_->master);
}

void AudioSystem::setListenerPose(const glm::vec3& position, const glm::vec3& forward, const glm::vec3& up) {
  if (!impl_->context) return;
  impl_->bind();
  const glm::vec3 p = toMixerSpace(position);
  const glm::vec3 f = toMixerSpace(forward);
  const glm::vec3 u = toMixerSpace(up);
  // OpenAL expects the forward vector first, then up.
  const ALfloat orientation[] = {f.x, f.y, f.z, u.x, u.y, u.z};
  alListener3f(AL_POSITION, p.x, p.y, p.z);
  alListenerfv(AL_ORIENTATION, orientation);
}

void AudioSystem::setLoopbackSink(LoopbackSink sink) { impl_->sink = std::move(sink); }

// Advances the same mixer as the per-frame rendering, but neither calls the sink nor changes the
// frames owed.
bool AudioSystem::renderLoopback(std::span<float> out) {
  if (impl_->output != AudioOutput::Loopback) {
    std::fill(out.begin(), out.end(), 0.f);
    return false;
  }
  impl_->bind();
  impl_->renderSamples(impl_->device, out.data(), ALCsizei(out.size() / 2));
  return true;
}

std::size_t AudioSystem::sourceCount() const { return impl_->sources.size(); }

std::size_t AudioSystem::voiceCount() const { return impl_->voices.size() - impl_->freeVoices.size(); }

void AudioSystem::onFrameEnd() {
  Impl& m = *impl_;
  if (!m.context) return;
  m.bind();
  for (SoundSource* s : m.sources) {
    // A source left without a voice when the mixer had none takes one that came free.
    if (s->voice_ < 0 && !m.freeVoices.empty() && s->isPlaying()) {
      s->voice_ = m.acquireVoice(*s);
      // A reused voice still carries its former owner's gain, pitch and looping, so everything is
      // sent again.
      s->settingsChanged_ = true;
    }
    if (s->voice_ >= 0) m.sync(*s);
  }
  if (m.output == AudioOutput::Loopback)
    if (const Time* t = Time::current()) m.renderFrame(t->realDeltaTime());
}

// The source is listed even if no voice is to be had; onFrameEnd() gives it one once another
// source frees it.
void AudioSystem::join(SoundSource& source) {
  Impl& m = *impl_;
  source.system_ = this;
  m.sources.push_back(&source);
  if (!m.context) return;
  m.bind();
  source.voice_ = m.acquireVoice(source);
  source.settingsChanged_ = true;
}

void AudioSystem::leave(SoundSource& source) {
  Impl& m = *impl_;
  std::erase(m.sources, &source);
  if (source.voice_ >= 0 && m.context) {
    m.bind();
    m.releaseVoice(source.voice_);
  }
  source.voice_ = -1;
  source.system_ = nullptr;
}

}  // namespace engine
