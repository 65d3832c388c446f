/*
 * Checks the two decisions behind the software rasteriser's threads: which core each thread is
 * given, and how many threads there are when LP_NUM_THREADS does not say. The first is a table of
 * inputs and plans, the second goes through the process environment.
 */
#include "engine/render/RasteriserThreads.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct PlanCase {
  const char* name;
  int threads;
  std::vector<int> cores;
  std::vector<int> plan;
};

TEST(RasteriserThreads, EachThreadGetsACoreOnlyWhenTheCoresAreFew) {
  const PlanCase cases[] = {
      {"as many threads as cores", 2, {0, 1}, {0, 1}},
      {"cores need not be the first ones", 2, {4, 9}, {4, 9}},
      {"more threads than cores share them in turn", 5, {2, 3}, {2, 3, 2, 3, 2}},
      {"more cores than threads: left to the scheduler", 2, {0, 1, 2, 3}, {}},
      {"no threads (a hardware driver)", 0, {0, 1}, {}},
      {"no cores known", 2, {}, {}},
  };
  for (const PlanCase& c : cases) EXPECT_EQ(engine::planRasteriserCores(c.threads, c.cores), c.plan) << c.name;
}

TEST(RasteriserThreads, TheirNumberIsLimitedOnlyWhenNobodyChoseIt) {
  // A value inherited from the shell would count as a choice, so it has to go first.
  unsetenv("LP_NUM_THREADS");
  engine::limitRasteriserThreads();
  const char* chosen = std::getenv("LP_NUM_THREADS");
  ASSERT_NE(chosen, nullptr);
  const int threads = std::atoi(chosen);
  EXPECT_GE(threads, 1);
  EXPECT_LE(threads, engine::kMostRasteriserThreads);

  // The call above has already set the variable; the last argument, 1, lets this value replace it.
  setenv("LP_NUM_THREADS", "7", 1);
  engine::limitRasteriserThreads();
  EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "7") << "a choice of the user's stands";
}

}  // namespace
