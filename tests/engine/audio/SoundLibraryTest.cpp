/*
 * Tests the library of synthesized clips: which names it holds, how the clips sound, and when and
 * on which thread they are made. The table kClips gives the expected length of each standard clip
 * and whether it loops; looping clips are measured at the join with seamRoughness, the others must
 * begin and end at zero. The later tests fill small libraries with counting recipes to show that a
 * clip is made on first demand or by the background worker, and only once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <cmath>
#include <numbers>

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundLibrary.h"
#include "tests/engine/audio/AudioFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::SoundClip;
using engine::SoundLibrary;

// How much rougher the join of a loop (last sample to first) is than the signal around
// it, by its step and its bend: about 1 for a loop that repeats without a seam (the inside
// of these clips measures up to about 4 at grains and hits), hundreds for a click or a kink.
double seamRoughness(std::span<const float> s) {
  // The length is signed because the lambdas below take indices on both sides of the join and wrap
  // them: with n = 22050, at(-1) is sample 22049. The clip must hold at least 12 samples, or the
  // loop below adds nothing and count stays 0.
  const auto n = std::int64_t(s.size());
  auto at = [&](std::int64_t i) { return double(s[std::size_t((i % n + n) % n)]); };
  auto step = [&](std::int64_t i) { return at(i) - at(i - 1); };
  auto bend = [&](std::int64_t i) { return at(i + 1) - 2 * at(i) + at(i - 1); };
  const std::int64_t around = std::min<std::int64_t>(200, n / 4);
  double steps = 0.0, bends = 0.0;
  int count = 0;
  // Starting at 2 keeps the values under test, step(0), bend(-1) and bend(0), out of the average
  // they are compared with. Each pass adds one value from either side, hence count += 2.
  for (std::int64_t i = 2; i < around; ++i, count += 2) {
    steps += step(i) * step(i) + step(-i) * step(-i);
    bends += bend(i) * bend(i) + bend(-i) * bend(-i);
  }
  // The floor keeps a silent or perfectly straight stretch from causing a division by zero.
  const double typicalStep = std::max(std::sqrt(steps / count), 1e-9);
  const double typicalBend = std::max(std::sqrt(bends / count), 1e-9);
  // The worst of the three counts, since a join can be level and still have a kink: then the step
  // is ordinary and only the bend stands out.
  return std::max({std::fabs(step(0)) / typicalStep, std::fabs(bend(-1)) / typicalBend, std::fabs(bend(0)) / typicalBend});
}

double rms(std::span<const float> s) {
  double sum = 0.0;
  for (float v : s) sum += double(v) * v;
  return s.empty() ? 0.0 : std::sqrt(sum / double(s.size()));
}

// The music lengths are bars * beats * seconds a beat: 8 * 4 * 60 / 100 = 19.2 s. The loops flag
// also decides which check the ends of the clip get.
struct Expected {
  std::string_view name;
  double seconds;
  bool loops;
};

// Every clip the game is made with.
const Expected kClips[] = {
    {SoundLibrary::kEngineIdle, 1.0, true},   // engine layers: whole cycles of whole hertz
    {SoundLibrary::kEngineLow, 1.0, true},
    {SoundLibrary::kEngineHigh, 1.0, true},
    {SoundLibrary::kBoost, 1.0, true},
    {SoundLibrary::kGearChange, 0.3, false},
    {SoundLibrary::kCrash, 1.5, false},
    {SoundLibrary::kStreetRoll, 2.0, true},
    {SoundLibrary::kGravelRoll, 2.0, true},
    {SoundLibrary::kStreetSkid, 1.0, true},
    {SoundLibrary::kGravelSkid, 1.0, true},
    {SoundLibrary::kMenuMusic, 8 * 4 * 60.0 / 100, true},   // 8 bars at 100 beats a minute
    {SoundLibrary::kLevelMusic, 8 * 4 * 60.0 / 140, true},  // 8 bars at 140
    {SoundLibrary::kAmbience, 8.0, true},
};

TEST(SoundLibrary, TheStandardLibraryHoldsEveryClipTheGameUses) {
  std::vector<std::string> expected;
  for (const Expected& e : kClips) expected.emplace_back(e.name);
  // names() is compared as an ordered list, so a missing clip and an extra one both fail.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(SoundLibrary::standard().names(), expected);
}

TEST(SoundLibrary, EveryStandardClipIsAudibleHasItsLengthAndLoopsWithoutASeamOrEndsInSilence) {
  for (const Expected& e : kClips) {
    SCOPED_TRACE(std::string(e.name));
    const auto clip = SoundLibrary::standard().find(e.name);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), e.name);
    // The length may be off by one sample, as not every duration is a whole number of them: the
    // level music lasts 13.714... s.
    EXPECT_NEAR(clip->length(), e.seconds, 1.0 / clip->sampleRate());
    EXPECT_EQ(clip->madeToLoop(), e.loops);
    const auto s = clip->samples();
    // Compares by magnitude but yields the signed sample, so the outer fabs is needed when the
    // peak is negative.
    const float peak = std::fabs(*std::max_element(s.begin(), s.end(), [](float a, float b) { return std::fabs(a) < std::fabs(b); }));
    EXPECT_GT(peak, 0.3f);
    EXPECT_LE(peak, 1.f);
    EXPECT_GT(rms(s), 0.03);
    if (e.loops) {
      EXPECT_LT(seamRoughness(s), 5.0);
      // A loop is heard all the way round: no quarter second of it drops out.
      const auto quarter = std::size_t(clip->sampleRate() / 4);
      // Steps through whole quarters only; a shorter rest at the end is not measured.
      for (std::size_t at = 0; at + quarter <= s.size(); at += quarter)
        EXPECT_GT(rms(s.subspan(at, quarter)), 0.01) << "quiet from " << double(at) / clip->sampleRate() << " s";
    } else {
      EXPECT_EQ(s.front(), 0.f);
      EXPECT_EQ(s.back(), 0.f);
    }
  }
}

TEST(SoundLibrary, TheSeamCheckCatchesALoopCutMidCycle) {
  // The measure used above tells a loop of whole cycles from one that clicks.
  auto tone = [](double hz) {
    std::vector<float> s(22050);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = float(std::sin(2 * std::numbers::pi * hz * double(i) / 22050));
    return s;
  };
  // In one second 44 Hz ends on a whole cycle. 44.5 ends half way through one, near zero but
  // falling, and the restart rises. 44.25 ends near 1 and restarts at 0, a jump of some 80 times
  // the wave's steepest step of about 0.0125.
  EXPECT_LT(seamRoughness(tone(44.0)), 5.0);
  EXPECT_GT(seamRoughness(tone(44.5)), 50.0) << "a kink: the wave turns back at the join";
  EXPECT_GT(seamRoughness(tone(44.25)), 50.0) << "a jump from the crest to zero";
}

TEST(SoundLibrary, EngineLayersRiseFromIdleToHighRevs) {
  // The bike cross-fades low into high as it revs: high must sound higher and brighter.
  auto crossingsPerSecond = [](std::string_view name) {
    const auto clip = SoundLibrary::standard().find(name);
    const auto s = clip->samples();
    int n = 0;
    for (std::size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0.f) != (s[i] < 0.f);
    // Dividing by the length gives a rate, so clips of different lengths could be compared; a pure
    // tone has two crossings a cycle.
    return n / clip->length();
  };
  const double idle = crossingsPerSecond(SoundLibrary::kEngineIdle), low = crossingsPerSecond(SoundLibrary::kEngineLow),
               high = crossingsPerSecond(SoundLibrary::kEngineHigh);
  EXPECT_LT(idle, low);
  EXPECT_LT(1.3 * low, high);
}

TEST(SoundLibrary, SynthesisRepeatsSampleForSample) {
  // Headless runs and recordings must be the same every time.
  const SoundLibrary again = SoundLibrary::withStandardRecipes();
  for (const Expected& e : kClips) {
    const auto a = SoundLibrary::standard().find(e.name)->samples();
    const auto b = again.find(e.name)->samples();
    // Given both ends of both ranges, std::equal also fails when the lengths differ.
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end())) << e.name;
  }
}

TEST(SoundLibrary, AClipIsMadeOnceWhenFirstAskedFor) {
  SoundLibrary library;
  int made = 0;
  library.add("Beep", [&] {
    ++made;
    return testing_support::sineClip(1000, 0.1);
  });
  EXPECT_TRUE(library.contains("Beep"));
  // Neither add() nor contains() runs the recipe; the first find() does, and the second returns
  // the same pointer.
  EXPECT_EQ(made, 0);
  const auto first = library.find("Beep");
  EXPECT_EQ(library.find("Beep"), first);
  EXPECT_EQ(made, 1);
  library.add(testing_support::sineClip(500, 0.1));  // named "sine"
  EXPECT_TRUE(library.find("sine"));
}

TEST(SoundLibrary, TheClipsCanBeMadeOnAWorkerAndOneAskedForMeanwhileIsWaitedForNotMadeAgain) {
  SoundLibrary library;
  std::atomic<int> made{0};
  std::atomic<bool> slowBegun{false};
  std::thread::id slowMadeOn;
  std::promise<void> finishSlow;
  // Holds the slow recipe open until the test sets the promise, so the test decides when the
  // worker is busy instead of relying on timing.
  const std::shared_future<void> slowMayFinish = finishSlow.get_future().share();
  library.add("Quick", [&] {
    ++made;
    return testing_support::sineClip(500, 0.1);
  });
  library.add("Slow", [&] {
    ++made;
    // Written before the atomic slowBegun is set, so the test thread may read it once it has seen
    // slowBegun true.
    slowMadeOn = std::this_thread::get_id();
    slowBegun = true;
    slowMayFinish.wait();
    return testing_support::sineClip(1000, 0.1);
  });
  library.makeAllInBackground();
  library.makeAllInBackground();  // one worker is enough
  // Gives up after about five seconds, so a worker that never starts fails the assertion below
  // instead of hanging the test.
  for (int i = 0; i < 5000 && !slowBegun; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(slowBegun) << "the worker came to the second clip";
  EXPECT_NE(slowMadeOn, std::this_thread::get_id());

  // Asked from another thread, since find() blocks until the clip is done: called here, it would
  // wait for a promise that only this thread fulfils.
  auto asked = std::async(std::launch::async, [&] { return library.find("Slow"); });
  EXPECT_EQ(asked.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout) << "waits for the worker";
  finishSlow.set_value();
  const auto clip = asked.get();
  ASSERT_TRUE(clip);
  EXPECT_EQ(library.find("Slow"), clip);
  EXPECT_TRUE(library.find("Quick"));
  EXPECT_EQ(made, 2) << "each clip made once";
}

TEST(SoundLibrary, AMissingClipIsReportedByNameAndFoundAsNothing) {
  testing_support::LogCapture log;
  const auto clip = SoundLibrary::standard().find("EngineIdel");
  EXPECT_FALSE(clip);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].second.find("\"EngineIdel\""), std::string::npos);
}

TEST(SoundClip, HoldsOnlyPlayableSamples) {
  // Finite samples are clamped to [-1, 1], while NaN and infinity become 0, so infinity does not
  // turn into a full-scale 1.
  const auto clip = SoundClip::make("odd", 22050, {0.5f, 2.f, -3.f, std::nanf(""), INFINITY});
  const auto s = clip->samples();
  EXPECT_EQ(std::vector<float>(s.begin(), s.end()), (std::vector<float>{0.5f, 1.f, -1.f, 0.f, 0.f}));
  EXPECT_NEAR(clip->length(), 5.0 / 22050, 1e-12);
}

}  // namespace
