/*
 * Checks how coroutines started on a component wait, resume and end. The Waiter component holds
 * small routines that note their progress in its own log, and the tests start them, run frames and
 * read that log or ask the runtime which routines are left. A routine runs inside startRoutine up
 * to its first wait, and the frame loop resumes it from there. It ends by returning, by being
 * stopped, by throwing, or with its object.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Routine;
using engine::RoutineHandle;
using engine::SceneObject;

class Waiter : public engine::Component {
 public:
  std::vector<std::string> log;
  Routine gameWait(float s) {
    log.push_back("start");
    co_await engine::seconds(s);
    log.push_back("game");
  }
  Routine realWait(float s) {
    co_await engine::realSeconds(s);
    log.push_back("real");
  }
  Routine frames(int n) {
    for (int i = 0; i < n; ++i) {
      co_await engine::nextFrame();
      log.push_back("frame" + std::to_string(i));
    }
  }
  // Never returns, so only a stop or the end of its object finishes it.
  Routine forever() {
    for (;;) {
      co_await engine::nextFrame();
      log.push_back("tick");
    }
  }
  // Takes a pointer because the handle exists only once startRoutine has returned. The first wait
  // puts off reading it until the caller has stored it.
  Routine stopsItself(RoutineHandle* self) {
    co_await engine::nextFrame();
    stopRoutine(*self);
    log.push_back("after stop");  // runs to its next wait, then is gone
    co_await engine::nextFrame();
    log.push_back("never");
  }
  Routine throws() {
    // Waiting first makes the exception come out while the loop resumes the routine, not inside
    // startRoutine.
    co_await engine::nextFrame();
    throw std::runtime_error("bad feed");
  }
};

class Routines : public testing_support::EngineFixture {
 protected:
  Waiter* w = nullptr;
  void SetUp() override {
    loadScene("S", 5, [this] { w = &SceneObject::create("w").add<Waiter>(); });
    runFrames(1);
  }
};

TEST_F(Routines, RunAtOnceUpToTheirFirstWait) {
  w->startRoutine(w->gameWait(1.f));
  EXPECT_EQ(w->log, std::vector<std::string>{"start"});
}

TEST_F(Routines, GameTimeWaitsFreezeAtScaleZeroRealTimeWaitsGoOn) {
  w->startRoutine(w->gameWait(1.f));
  w->startRoutine(w->realWait(1.f));
  engine.time().setTimeScale(0.f);
  // Slightly more than the 1 s wait, so frame rounding cannot decide the result.
  runSeconds(1.05);
  EXPECT_EQ(w->log, (std::vector<std::string>{"start", "real"}));
  engine.time().setTimeScale(1.f);
  // The frozen wait had used up none of its second, so it needs a full one now.
  runSeconds(1.05);
  EXPECT_EQ(w->log, (std::vector<std::string>{"start", "real", "game"}));
}

TEST_F(Routines, NextFrameResumesOnceAFrame) {
  w->startRoutine(w->frames(3));
  runFrames(2);
  EXPECT_EQ(w->log, (std::vector<std::string>{"frame0", "frame1"}));
  // Five more frames add just one entry, because the routine returns after its third.
  runFrames(5);
  EXPECT_EQ(w->log, (std::vector<std::string>{"frame0", "frame1", "frame2"}));
}

TEST_F(Routines, StopEndsARoutineAndAHandleNamesNothingAfterwards) {
  RoutineHandle h = w->startRoutine(w->forever());
  runFrames(2);
  EXPECT_TRUE(engine.runtime().routines().isRunning(h));
  w->stopRoutine(h);
  // stopRoutine also empties the handle it is given.
  EXPECT_FALSE(h);
  runFrames(2);
  EXPECT_EQ(w->log.size(), 2u);
}

TEST_F(Routines, ARoutineMayStopItself) {
  RoutineHandle h;
  h = w->startRoutine(w->stopsItself(&h));
  // The first frame logs "after stop" and the second would log "never", so three frames are enough
  // to show that the routine is gone.
  runFrames(3);
  EXPECT_EQ(w->log, std::vector<std::string>{"after stop"});
  EXPECT_EQ(engine.runtime().routines().count(), 0u);
}

TEST_F(Routines, GoOnWhileHiddenAndEndWithTheirObject) {
  w->startRoutine(w->forever());
  w->object().hide();
  runFrames(2);
  EXPECT_EQ(w->log.size(), 2u) << "hiding does not stop a routine";
  w->object().show();
  w->object().destroy();
  runFrames(3);
  // The runtime is asked instead of the log, since w went away with its object.
  EXPECT_EQ(engine.runtime().routines().count(), 0u);
}

TEST_F(Routines, AnExceptionEndsTheRoutineNotTheGame) {
  engine::Log::setStderr(false);
  RoutineHandle h = w->startRoutine(w->throws());
  runFrames(2);
  // The setting is static and would otherwise carry over into later tests.
  engine::Log::setStderr(true);
  EXPECT_FALSE(engine.runtime().routines().isRunning(h));
}

}  // namespace
