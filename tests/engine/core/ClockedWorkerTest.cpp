/*
 * Drives a worker thread by a clock that the test moves by hand, so tasks run at chosen times
 * instead of real ones. schedule queues a task at a delay from the clock's present time. advanceTo
 * moves the clock, has the due tasks run on the worker's thread and returns once they are done.
 * Because of that return, the tests read what the tasks wrote without waiting or locking.
 */
#include "engine/core/ClockedWorker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

// What the tasks did, in the order they did it, and on which thread.
struct Trail {
  std::mutex mutex;
  std::vector<std::string> steps;
  bool allOnWorker = true;
  void add(ClockedWorker& w, std::string step) {
    std::lock_guard lock(mutex);
    // One task on a wrong thread turns this false for the rest of the test.
    allOnWorker &= w.onWorker();
    steps.push_back(std::move(step));
  }
};

TEST(ClockedWorker, RunsTasksOnItsThreadWhenTheClockReachesThemInDueOrder) {
  ClockedWorker worker;
  Trail trail;
  worker.schedule(2.0, [&] { trail.add(worker, "two"); });
  worker.schedule(1.0, [&] { trail.add(worker, "one"); });
  worker.schedule(1.0, [&] { trail.add(worker, "one again"); });  // same time: order of scheduling

  worker.advanceTo(0.99);
  EXPECT_TRUE(trail.steps.empty()) << "nothing is due yet";
  worker.advanceTo(1.5);
  EXPECT_EQ(trail.steps, (std::vector<std::string>{"one", "one again"})) << "advanceTo returns once they ran";
  worker.advanceTo(1.0);  // the clock never goes back
  EXPECT_DOUBLE_EQ(worker.now(), 1.5);
  // Due at 1.5 + 0.5 = 2.0, level with "two", which was scheduled earlier and so runs first.
  worker.schedule(0.5, [&] { trail.add(worker, "half past"); });  // counted from where the clock stands
  worker.advanceTo(2.0);
  EXPECT_EQ(trail.steps, (std::vector<std::string>{"one", "one again", "two", "half past"}));
  EXPECT_TRUE(trail.allOnWorker);
  EXPECT_FALSE(worker.onWorker()) << "the test runs on another thread";
  EXPECT_EQ(worker.pending(), 0);
}

TEST(ClockedWorker, ATaskDueAtOnceWaitsForTheNextAdvance) {
  ClockedWorker worker;
  worker.advanceTo(1.0);
  std::atomic<bool> ran{false};
  worker.schedule(0.0, [&] { ran = true; });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(ran) << "answers come at an advance, so a run's frames do not depend on the threads";
  // The clock stays at 1.0, yet the call still runs what is due by then.
  worker.advanceTo(1.0);
  EXPECT_TRUE(ran);
}

TEST(ClockedWorker, ATaskThatSchedulesAnotherDueAtOnceSeesItRunInTheSameAdvance) {
  ClockedWorker worker;
  Trail trail;
  worker.schedule(1.0, [&] {
    trail.add(worker, "answer");
    // Due at 1.0 + 0.0, within the advance under way; the next one is due at 2.0 and stays
    // pending.
    worker.schedule(0.0, [&] { trail.add(worker, "follow-up"); });
    worker.schedule(1.0, [&] { trail.add(worker, "later"); });
  });
  worker.advanceTo(1.0);
  EXPECT_EQ(trail.steps, (std::vector<std::string>{"answer", "follow-up"}));
  EXPECT_EQ(worker.pending(), 1);
}

TEST(ClockedWorker, ThreadsScheduleAtOnceAndEveryTaskRunsOnce) {
  ClockedWorker worker;
  std::atomic<int> ran{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 200; ++i) worker.schedule(0.001 * i, [&] { ++ran; });
    });
  for (auto& t : threads) t.join();
  // The last tasks are due at 0.001 * 199 = 0.199, so one advance covers the 4 * 200.
  worker.advanceTo(1.0);
  EXPECT_EQ(ran, 800);
}

TEST(ClockedWorker, StoppingDropsWhatIsNotDueAndWhatItHeldGoes) {
  auto held = std::make_shared<int>(0);
  bool ran = false;
  {
    ClockedWorker worker;
    // held is captured by copy, so the queued task is a second owner until the worker's end drops
    // it.
    worker.schedule(5.0, [&ran, held] { ran = true; });
    worker.advanceTo(1.0);
  }
  EXPECT_FALSE(ran);
  EXPECT_EQ(held.use_count(), 1) << "the dropped task's captures are freed";
}

}  // namespace
}  // namespace engine
