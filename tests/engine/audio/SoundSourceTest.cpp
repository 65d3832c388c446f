/*
 * Checks when a sound source counts as playing and where in its clip it stands. The parameterized
 * tests run once for each kind of output, so the states must come out the same with a device, the
 * offline mixer or silence. They play short clips, advance the clock by set amounts and compare
 * isPlaying() and time() with the arithmetic. Two further tests run sources with no audio system,
 * and with one that is destroyed before the source and later replaced.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/audio/AudioFixture.h"

namespace {

using engine::AudioOutput;
using engine::SoundSource;
using testing_support::sineClip;

// The same state machine whatever the sound goes to: a real (here: null) device, the
// offline mixer, or nothing.
class SoundSourceStates : public testing_support::AudioFixture, public ::testing::WithParamInterface<AudioOutput> {
 protected:
  // GetParam() is a static function, so it can be used here although the WithParamInterface base
  // is constructed after AudioFixture.
  SoundSourceStates() : AudioFixture(GetParam()) {}
};

TEST_P(SoundSourceStates, AClipThatDoesNotLoopStopsOnceItsLengthHasPassed) {
  SoundSource& s = addSource(sineClip(440, 0.5));
  EXPECT_FALSE(s.isPlaying()) << "nothing plays before play()";
  s.play();
  EXPECT_TRUE(s.isPlaying());
  runSeconds(0.4);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.4, 1e-6);
  // 0.55 s in all, past the clip's 0.5 s. A source that has ended reports time 0, not its length.
  runSeconds(0.15);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.time(), 0.0);
}

TEST_P(SoundSourceStates, PitchChangesHowLongAClipLasts) {
  SoundSource& fast = addSource(sineClip(440, 0.5), false, "fast");
  SoundSource& slow = addSource(sineClip(440, 0.5), false, "slow");
  fast.setPitch(2.f);
  slow.setPitch(0.5f);
  fast.play();
  slow.play();
  runSeconds(0.2);
  fast.setPitch(1.f);  // 0.4 s of the clip played; 0.1 s left at the new rate
  // The fast one stands at 0.2 * 2 + 0.05 = 0.45 s of its 0.5 s clip. Counting the whole time at
  // either the old or the new pitch would give 0.5 or 0.25, so the position has to be added up as
  // it goes.
  runSeconds(0.05);
  EXPECT_TRUE(fast.isPlaying());
  runSeconds(0.1);
  EXPECT_FALSE(fast.isPlaying());
  runSeconds(0.6);  // 0.95 s in: 0.475 s of the clip
  EXPECT_TRUE(slow.isPlaying());
  // 1.05 s at half speed is 0.525 s of the clip, past its end.
  runSeconds(0.1);
  EXPECT_FALSE(slow.isPlaying());
}

TEST_P(SoundSourceStates, ALoopGoesOnAndItsTimeWrapsUntilStopped) {
  SoundSource& s = addSource(sineClip(440, 0.5), true);
  s.play();
  runSeconds(1.3);
  EXPECT_TRUE(s.isPlaying());
  // Two whole passes of 0.5 s are taken off: 1.3 - 1.0 = 0.3.
  EXPECT_NEAR(s.time(), 0.3, 1e-6);
  s.setLoop(false);  // plays out the current pass, then stops
  // From 0.3 to 0.45 s in the pass, still inside it; the next 0.1 s crosses 0.5 and ends the
  // sound.
  runSeconds(0.15);
  EXPECT_TRUE(s.isPlaying());
  runSeconds(0.1);
  EXPECT_FALSE(s.isPlaying());

  s.setLoop(true);
  s.play();
  runSeconds(0.2);
  s.stop();
  EXPECT_FALSE(s.isPlaying());
  runSeconds(0.1);
  EXPECT_FALSE(s.isPlaying()) << "a stopped loop stays stopped";
}

TEST_P(SoundSourceStates, PlayRestartsFromTheBeginning) {
  SoundSource& s = addSource(sineClip(440, 0.5));
  s.play();
  runSeconds(0.3);
  s.play();
  // Zero at once, before another frame runs.
  EXPECT_EQ(s.time(), 0.0);
  runSeconds(0.3);
  EXPECT_TRUE(s.isPlaying()) << "0.6 s after the first start, but only 0.3 s after the second";
}

TEST_P(SoundSourceStates, SoundsGoOnAtTimeScaleZeroAndEndInRealTime) {
  SoundSource& s = addSource(sineClip(440, 0.5));
  s.play();
  engine.time().setTimeScale(0.f);
  runSeconds(0.4);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.4, 1e-6);
  // 0.6 s of real time have passed, so the clip ends although game time has not moved.
  runSeconds(0.2);
  EXPECT_FALSE(s.isPlaying());
}

TEST_P(SoundSourceStates, ChangingTheClipStopsTheSourceButSettingTheSameOneDoesNot) {
  auto first = sineClip(440, 1.0);
  SoundSource& s = addSource(first, true);
  s.play();
  runSeconds(0.1);
  // The very same pointer is set again, so the loop goes on undisturbed; the new clip below stops
  // it, and it takes a fresh play() to start.
  s.setClip(first);
  EXPECT_TRUE(s.isPlaying());
  s.setClip(sineClip(220, 1.0));
  EXPECT_FALSE(s.isPlaying());
  s.play();
  EXPECT_TRUE(s.isPlaying());
}

TEST_P(SoundSourceStates, NothingPlaysWithoutAClipOrWithAnEmptyOne) {
  // Both sources loop, so the empty clip also covers a pass of no length, over which time could
  // not wrap.
  SoundSource& none = addSource(nullptr, true, "none");
  SoundSource& empty = addSource(engine::SoundClip::make("empty", 22050, {}), true, "empty");
  none.play();
  empty.play();
  runFrames(3);
  EXPECT_FALSE(none.isPlaying());
  EXPECT_FALSE(empty.isPlaying());
}

TEST_P(SoundSourceStates, HidingOrDisablingStopsASourceAndAHiddenOneCannotStart) {
  SoundSource& s = addSource(sineClip(440, 1.0), true);
  s.play();
  s.object().hide();
  // Hiding takes effect at once, with no frame in between; disabling below does the same.
  EXPECT_FALSE(s.isPlaying());
  s.play();
  EXPECT_FALSE(s.isPlaying()) << "a hidden source does not start";
  s.object().show();
  EXPECT_FALSE(s.isPlaying()) << "showing it again does not start it unless asked to play on show";

  s.play();
  s.setEnabled(false);
  EXPECT_FALSE(s.isPlaying());
}

TEST_P(SoundSourceStates, APlayOnShowSourceStartsAfreshEachTimeItIsShown) {
  engine::SceneObject& o = engine::SceneObject::create("music");
  // Hidden before the source is added, so the source has not been shown yet when play-on-show is
  // set and the first show() is what starts it.
  o.hide();
  auto& s = o.add<SoundSource>(sineClip(440, 1.0), true);
  s.setPlayOnShow(true);
  EXPECT_FALSE(s.isPlaying());
  o.show();
  EXPECT_TRUE(s.isPlaying());
  runSeconds(0.5);
  o.hide();
  o.show();
  EXPECT_TRUE(s.isPlaying());
  // Back to 0 from 0.5 s: showing it again restarts the clip and does not resume it.
  EXPECT_EQ(s.time(), 0.0);
}

TEST_P(SoundSourceStates, AScenesPlayOnShowSourcesStartWhenItLoads) {
  SoundSource* s = nullptr;
  loadScene("Level", 2, [&] {
    // The pointer is set while loadScene() runs the builder, and play-on-show is set after the
    // source was added, so the start has to come later than add().
    s = &engine::SceneObject::create("Playbg").add<SoundSource>(sineClip(440, 1.0), true);
    s->setPlayOnShow(true);
  });
  EXPECT_TRUE(s->isPlaying());
}

TEST_P(SoundSourceStates, VolumeAndPitchStayInTheirRanges) {
  SoundSource& s = addSource(sineClip(440, 1.0));
  struct Case {
    float set, volume, pitch;
  };
  // The same number goes to both setters, which have different limits: 2.2 is cut to 1 as a volume
  // but kept as a pitch. In the last row a stored NaN would fail the comparison, as NaN equals
  // nothing.
  const Case cases[] = {
      {-1.f, 0.f, 0.f},                       // negative: silent, frozen
      {0.5f, 0.5f, 0.5f},                     // inside both ranges
      {2.2f, 1.f, 2.2f},                      // louder than full volume is full volume
      {50.f, 1.f, SoundSource::kMaxPitch},    // beyond the top pitch
      {std::nanf(""), 0.f, 1.f},              // nonsense: silent, natural pitch
  };
  for (const Case& c : cases) {
    s.setVolume(c.set);
    s.setPitch(c.set);
    EXPECT_EQ(s.volume(), c.volume) << c.set;
    EXPECT_EQ(s.pitch(), c.pitch) << c.set;
  }
}

TEST_P(SoundSourceStates, DestroyingPlayingSourcesLetsTheirVoicesGo) {
  std::vector<SoundSource*> sources;
  for (int i = 0; i < 5; ++i) {
    sources.push_back(&addSource(sineClip(440, 1.0), true, "s" + std::to_string(i)));
    sources.back()->play();
  }
  runFrames(2);
  EXPECT_EQ(audio.sourceCount(), 5u);
  // The silent output keeps track of its sources but gives them no voices.
  EXPECT_EQ(audio.voiceCount(), audio.output() == AudioOutput::Silent ? 0u : 5u);
  for (SoundSource* s : sources) s->object().destroy();
  // The counts are read after a frame, which gives the destroyed objects time to leave the system.
  runFrames(1);
  EXPECT_EQ(audio.sourceCount(), 0u);
  EXPECT_EQ(audio.voiceCount(), 0u);
  // A scene change gets rid of them the same way; the voices are used again.
  addSource(sineClip(440, 1.0), true).play();
  runFrames(1);
  loadScene("Other", 3, [] {});
  EXPECT_EQ(audio.sourceCount(), 0u);
}

// The name function labels each run with its output, so a failure shows which one broke. Test
// names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Outputs, SoundSourceStates,
                         ::testing::Values(AudioOutput::Device, AudioOutput::Loopback, AudioOutput::Silent),
                         [](const auto& info) { return std::string(engine::audioOutputName(info.param)); });

// Without any audio system (game code under test) sources keep the same states.
class SoundSourceWithoutAudio : public testing_support::EngineFixture {};

TEST_F(SoundSourceWithoutAudio, KeepsItsStatesAndJoinsNoSystem) {
  loadScene("S", 1, [] {});
  auto& s = engine::SceneObject::create("s").add<SoundSource>(sineClip(440, 0.5));
  s.play();
  // The clock alone carries the state here: 0.4 s is inside the 0.5 s clip, 0.6 s is past it.
  runSeconds(0.4);
  EXPECT_TRUE(s.isPlaying());
  runSeconds(0.2);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(SoundSourceWithoutAudio, OutlivesAnAudioSystemThatGoesFirst) {
  loadScene("S", 1, [] {});
  // Owned by the test and not added as an engine module, so it can be destroyed before the source.
  // For the same reason the engine does not drive it, and onFrameEnd() is called by hand.
  auto audio = std::make_unique<engine::AudioSystem>(AudioOutput::Loopback);
  auto& s = engine::SceneObject::create("s").add<SoundSource>(sineClip(440, 1.0), true);
  s.play();
  audio->onFrameEnd();
  EXPECT_EQ(audio->sourceCount(), 1u);
  audio.reset();
  // The source is still playing and must get through these frames without reaching for the system
  // that is gone.
  runFrames(2);
  EXPECT_TRUE(s.isPlaying());
  s.play();  // no system now: plays unheard
  EXPECT_TRUE(s.isPlaying());
  auto again = std::make_unique<engine::AudioSystem>(AudioOutput::Loopback);
  // A source joins a system when it is played, so the new one counts it at once. Destroying the
  // object takes it out again.
  s.play();  // joins the new one
  EXPECT_EQ(again->sourceCount(), 1u);
  s.object().destroy();
  runFrames(1);
  EXPECT_EQ(again->sourceCount(), 0u);
}

}  // namespace
