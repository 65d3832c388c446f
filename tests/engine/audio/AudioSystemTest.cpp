/*
 * Checks what the audio system renders by running the engine frame by frame with the loopback
 * mixer and measuring the recorded samples. Most tests start a looping sine, run a few frames to
 * let it settle, clear the recording and then measure a known stretch of frames. Loudness is
 * compared as root mean square, pitch as a count of sign changes. The last tests leave the fixture
 * and build engines or audio systems of their own, to compare whole runs and the choice of output.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundListener.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/audio/AudioFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::AudioOutput;
using engine::AudioSystem;
using engine::SoundSource;
using testing_support::LoopbackRecording;
using testing_support::sineClip;

constexpr int kRate = AudioSystem::kLoopbackRate;

// What the offline mixer renders, frame by frame with the game's clock.
class Mixer : public testing_support::AudioFixture {
 protected:
  // Attached after the base class has loaded its scene, so the recording starts empty and its
  // length can be compared exactly with the frames a test runs.
  Mixer() : AudioFixture(AudioOutput::Loopback) { heard.attach(audio); }
  LoopbackRecording heard;
};

TEST_F(Mixer, RendersAsMuchSoundAsTheFramesLastedInRealTime) {
  ASSERT_EQ(audio.output(), AudioOutput::Loopback);
  runFrames(60);  // one second at 60 frames a second
  EXPECT_EQ(heard.left.size(), std::size_t(kRate));
  engine.time().setTimeScale(0.f);
  // 30 frames of 1/30 s are one more second of real time, so the total doubles although game time
  // stood still.
  runFrames(30, 1.f / 30.f);  // the pause page does not stop the sound clock
  EXPECT_EQ(heard.left.size(), std::size_t(2 * kRate));
}

TEST_F(Mixer, PitchChangesThePlaybackRate) {
  struct Case {
    float pitch;
  };
  // A 200 Hz tone has 400 sign changes a second at pitch 1.
  for (const Case c : {Case{0.5f}, Case{1.f}, Case{1.2f}, Case{2.2f}, Case{4.f}, Case{8.f}}) {
    SCOPED_TRACE(c.pitch);
    SoundSource& s = addSource(sineClip(200, 1.0), true);
    s.setPitch(c.pitch);
    s.play();
    runFrames(3);  // let it start
    heard.clear();
    runFrames(60);
    // One percent for the rate plus two crossings for the cut ends: 200 ± 4 at pitch 0.5, 3200 ±
    // 34 at pitch 8.
    EXPECT_NEAR(LoopbackRecording::zeroCrossings(heard.left), 400.0 * c.pitch, 400.0 * c.pitch * 0.01 + 2);
    // The source loops, so it would sound on into the next case and spoil its count.
    s.object().destroy();
    runFrames(1);
  }
}

TEST_F(Mixer, APitchChangeWhilePlayingIsHeardAtOnce) {
  SoundSource& s = addSource(sineClip(200, 1.0), true);
  s.play();
  runFrames(3);
  heard.clear();
  runFrames(30);
  s.setPitch(2.f);
  runFrames(30);
  // Both halves are 30 frames, half a second: 200 crossings at pitch 1, then 400 at pitch 2. A
  // change that came late would leave too few in the second half.
  const std::size_t half = heard.left.size() / 2;
  EXPECT_NEAR(LoopbackRecording::zeroCrossings(heard.left, 0, half), 200, 4);
  EXPECT_NEAR(LoopbackRecording::zeroCrossings(heard.left, half), 400, 6);
}

TEST_F(Mixer, SourceAndMasterVolumesScaleWhatIsHeard) {
  SoundSource& s = addSource(sineClip(300, 1.0), true);
  s.play();
  runFrames(3);
  heard.clear();
  runFrames(30);
  // The level at full volume is the reference. Dividing by it cancels the clip's amplitude and the
  // mixer's own gain, so only the product of the two volumes is left, such as 0.5 * 0.5 = 0.25.
  const double full = LoopbackRecording::rms(heard.left);
  ASSERT_GT(full, 0.1);

  struct Case {
    float source, master;
  };
  const Case cases[] = {
      {0.5f, 1.f},    // the engine layers' cross-fade
      {1.f, 0.25f},   // master volume
      {0.5f, 0.5f},   // both multiply
  };
  for (const Case& c : cases) {
    s.setVolume(c.source);
    audio.setMasterVolume(c.master);
    runFrames(3);  // gains glide over a few milliseconds; measure after
    heard.clear();
    runFrames(30);
    EXPECT_NEAR(LoopbackRecording::rms(heard.left) / full, c.source * c.master, 0.01) << c.source << " " << c.master;
  }
}

TEST_F(Mixer, MasterVolumeZeroSilencesEverythingAndOutlivesSceneLoads) {
  // Set before the scene loads, so the new scene's source must start under a volume chosen
  // earlier.
  audio.setMasterVolume(0.f);
  loadScene("Menu", 2, [] {
    engine::SceneObject::create("Menuaudiosouce").add<SoundSource>(sineClip(300, 1.0), true).setPlayOnShow(true);
  });
  runFrames(3);
  heard.clear();
  runFrames(30);
  EXPECT_EQ(audio.masterVolume(), 0.f);
  EXPECT_EQ(LoopbackRecording::rms(heard.left), 0.0);
  EXPECT_TRUE(engine.runtime().findComponent<SoundSource>()->isPlaying()) << "muted sources still play";

  audio.setMasterVolume(1.f);
  runFrames(3);
  heard.clear();
  runFrames(10);
  EXPECT_GT(LoopbackRecording::rms(heard.left), 0.1);
  // Volumes above 1 are held at 1.
  audio.setMasterVolume(3.f);
  EXPECT_EQ(audio.masterVolume(), 1.f);
}

TEST_F(Mixer, AOneShotIsHeardForItsLengthAndThenTheSourceHasStopped) {
  SoundSource& s = addSource(sineClip(300, 0.25), false);
  s.play();
  // No frame has run since play(), so index 0 of the recording is the start of the sound and a
  // sample's index tells its time.
  heard.clear();
  runFrames(30);  // 0.5 s
  EXPECT_FALSE(s.isPlaying());
  // Sound for the first quarter second, none after it.
  const auto quarter = std::size_t(kRate / 4);
  // The 800 samples left out on either side of the quarter second keep the exact moment of the
  // ending out of both measurements.
  EXPECT_GT(LoopbackRecording::rms(heard.left, 0, quarter - 800), 0.1);
  EXPECT_LT(LoopbackRecording::rms(heard.left, quarter + 800), 1e-4);
}

TEST_F(Mixer, StoppingSilencesASource) {
  SoundSource& s = addSource(sineClip(300, 1.0), true);
  s.play();
  runFrames(10);
  s.stop();
  runFrames(2);
  // The frames around the stop are thrown away, so a short fade there would not count as sound.
  heard.clear();
  runFrames(10);
  EXPECT_LT(LoopbackRecording::rms(heard.left), 1e-4);
}

TEST_F(Mixer, SpatialSourcesAreHeardFromWhereTheyStandRelativeToTheListener) {
  auto& ears = engine::SceneObject::create("Camera").add<engine::SoundListener>();
  SoundSource& s = addSource(sineClip(300, 1.0), true);
  s.play();

  // One source and one listener serve all the cases, so a case must set every property it depends
  // on.
  struct Case {
    const char* what;
    bool spatial;
    glm::vec3 source;
    float listenerYaw;  // degrees about y
    int louder;         // -1 left, 0 even, +1 right
  };
  const Case cases[] = {
      {"not spatial, off to the right", false, {6, 0, 0}, 0, 0},
      {"to the right", true, {6, 0, 0}, 0, +1},
      {"to the left", true, {-6, 0, 0}, 0, -1},
      {"right of the world, listener turned round", true, {6, 0, 0}, 180, -1},
      {"ahead", true, {0, 0, 6}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    s.setSpatial(c.spatial);
    s.transform().setPosition(c.source);
    ears.transform().setEulerAngles({0, c.listenerYaw, 0});
    runFrames(3);
    heard.clear();
    runFrames(20);
    const double l = LoopbackRecording::rms(heard.left), r = LoopbackRecording::rms(heard.right);
    ASSERT_GT(l + r, 0.01);
    // For an even case the channels may differ by 2 percent. Otherwise the sign of louder turns
    // the difference round, and it must pass a fifth of the sum, which means the louder side is at
    // least 1.5 times the other: 0.6 against 0.4 is just the limit.
    if (c.louder == 0)
      EXPECT_NEAR(l / r, 1.0, 0.02);
    else
      EXPECT_GT(c.louder * (r - l), 0.2 * (l + r));
  }
}

TEST_F(Mixer, FarSpatialSourcesAreQuieter) {
  engine::SceneObject::create("Camera").add<engine::SoundListener>();
  SoundSource& s = addSource(sineClip(300, 1.0), true);
  s.setSpatial(true);
  s.play();
  auto levelAt = [&](float z) {
    s.transform().setPosition({0, 0, z});
    runFrames(3);
    heard.clear();
    runFrames(20);
    return LoopbackRecording::rms(heard.left);
  };
  // 2 m lies inside the reference distance and is heard at full level; at 40 m the gain is 4 / 40
  // = 0.1.
  const double near = levelAt(2), far = levelAt(40);
  EXPECT_NEAR(far / near, 0.1, 0.02) << "inverse distance beyond the 4 m reference";
}

TEST_F(Mixer, SourcesBeyondWhatTheMixerCanVoicePlayOnUnheard) {
  testing_support::LogCapture reports;
  constexpr int kMany = 300;  // more than the mixer's usual 256 voices
  std::vector<SoundSource*> sources;
  for (int i = 0; i < kMany; ++i) {
    sources.push_back(&addSource(sineClip(300, 1.0), true, "s" + std::to_string(i)));
    sources.back()->play();
  }
  runFrames(2);
  for (SoundSource* s : sources) EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(audio.sourceCount(), std::size_t(kMany));
  if (audio.voiceCount() < std::size_t(kMany)) {
    EXPECT_EQ(reports.lines().size(), 1u) << "said once, not per source";
  }
  // Voices that come free go to sources still waiting for one, then back to the pool.
  const std::size_t voiced = audio.voiceCount();
  for (int i = 0; i < 10; ++i) sources[std::size_t(i)]->object().destroy();
  runFrames(2);
  // With 256 voices and 290 sources left, the ten freed voices are taken up again and the count
  // stays 256. A mixer that voiced all 300 drops to 290.
  EXPECT_EQ(audio.voiceCount(), std::min(voiced, std::size_t(kMany - 10)));
  for (std::size_t i = 10; i < sources.size(); ++i) sources[i]->object().destroy();
  runFrames(1);
  EXPECT_EQ(audio.voiceCount(), 0u);
  // The voice is counted straight after play(), with no frame between, and shows that the emptied
  // pool can be drawn on again.
  addSource(sineClip(300, 1.0), true).play();
  EXPECT_EQ(audio.voiceCount(), 1u);
}

TEST(OfflineMixing, TheSameRunRendersTheSameSoundSampleForSample) {
  // A new engine, audio system and recording for each call, so nothing carries over from the first
  // run to the second.
  auto record = [] {
    engine::Engine e;
    auto& audio = e.addModule<AudioSystem>(AudioOutput::Loopback);
    LoopbackRecording heard;
    heard.attach(audio);
    e.scenes().define({"S", 0, [] {}, {}});
    e.start(0);
    auto& bike = engine::SceneObject::create("bike").add<SoundSource>(sineClip(110, 1.0), true);
    bike.setSpatial(true);
    bike.play();
    for (int i = 0; i < 40; ++i) {
      // Pitch climbs from 1 to 2.17 while the source moves from x = -20 to 19, so the comparison
      // covers values that change on every frame, not just a steady tone.
      bike.setPitch(1.f + 0.03f * float(i));
      bike.transform().setPosition({float(i) - 20.f, 0.f, 5.f});
      e.frame(1.f / 60.f);
    }
    return heard.left;
  };
  const std::vector<float> first = record();
  EXPECT_GT(LoopbackRecording::rms(first), 0.01);
  EXPECT_EQ(record(), first);
}

TEST(AudioOutputs, SilentAsksForNothingAndTheDeviceFallsBackToTheOfflineMixer) {
  EXPECT_EQ(AudioSystem(AudioOutput::Silent).output(), AudioOutput::Silent);
  EXPECT_EQ(AudioSystem(AudioOutput::Loopback).output(), AudioOutput::Loopback);
  // With the null driver a device opens; without any, the offline mixer stands in.
  const char* drivers = std::getenv("ALSOFT_DRIVERS");
  const AudioOutput device = AudioSystem(AudioOutput::Device).output();
  // Under other settings a machine may or may not have a device, so the test only rules out
  // Silent.
  if (drivers && std::string(drivers) == "null")
    EXPECT_EQ(device, AudioOutput::Device);
  else
    EXPECT_NE(device, AudioOutput::Silent);
}

TEST(AudioOutputs, RenderingOnDemandNeedsTheOfflineMixer) {
  // Filled with ones so that the zeros checked below must have been written by the call, which
  // clears the buffer even when it returns false.
  std::vector<float> out(64, 1.f);
  EXPECT_FALSE(AudioSystem(AudioOutput::Silent).renderLoopback(out));
  EXPECT_EQ(out, std::vector<float>(64, 0.f));
  EXPECT_TRUE(AudioSystem(AudioOutput::Loopback).renderLoopback(out));
}

}  // namespace
