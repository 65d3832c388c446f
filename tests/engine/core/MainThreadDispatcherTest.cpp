/*
 * Posts work from several threads and checks that it runs inside drain, on the thread that calls
 * it. drain returns how many items it ran, and the tests count with that. Work posted by a running
 * item is left for the following drain.
 */
#include "engine/core/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace engine {
namespace {

TEST(MainThreadDispatcher, RunsWorkFromManyThreadsOnTheDrainingThread) {
  MainThreadDispatcher d;
  constexpr int kThreads = 8, kEach = 500;
  std::vector<std::vector<int>> seen(kThreads);
  const auto mainId = std::this_thread::get_id();
  // Needs no lock or atomic, nor does seen: both are touched by the posted work, which runs on the
  // draining thread.
  bool allOnMain = true;
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t)
    workers.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i)
        d.post([&, t, i] {
          allOnMain &= std::this_thread::get_id() == mainId;
          seen[std::size_t(t)].push_back(i);
        });
    });
  int ran = 0;
  // Drain while they post, as the loop would.
  while (ran < kThreads * kEach) ran += d.drain();
  for (auto& w : workers) w.join();
  // The loop ended at 4000, so anything run twice would push the count past it here.
  ran += d.drain();
  EXPECT_EQ(ran, kThreads * kEach);
  EXPECT_TRUE(allOnMain);
  for (const auto& list : seen) {
    ASSERT_EQ(list.size(), std::size_t(kEach));
    for (int i = 0; i < kEach; ++i) EXPECT_EQ(list[std::size_t(i)], i) << "each thread's work keeps its order";
  }
}

TEST(MainThreadDispatcher, WorkPostedWhileDrainingWaitsForTheNextDrain) {
  MainThreadDispatcher d;
  int inner = 0;
  d.post([&] { d.post([&] { ++inner; }); });
  EXPECT_EQ(d.drain(), 1);
  EXPECT_EQ(inner, 0);
  EXPECT_EQ(d.drain(), 1);
  EXPECT_EQ(inner, 1);
  EXPECT_TRUE(d.empty());
}

}  // namespace
}  // namespace engine
