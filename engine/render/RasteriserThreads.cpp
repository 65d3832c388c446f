/*
 * Finds this process's llvmpipe worker threads in /proc and pins them to cores taken from the
 * process's affinity mask. The plan is a plain list of cores, and spreadRasteriserThreads looks
 * each thread up in it by the number in the thread's name. limitRasteriserThreads works earlier
 * and differently: it caps the number of workers through the environment before they exist.
 */
#include "engine/render/RasteriserThreads.h"

#include <dirent.h>
#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace engine {
namespace {

constexpr std::string_view kThreadPrefix = "llvmpipe-";

struct RasteriserThread {
  int taskId = 0;
  int index = 0;  // the N of its name
};

// A failed query gives an empty list, from which planRasteriserCores makes no plan.
std::vector<int> allowedCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  std::vector<int> cores;
  if (sched_getaffinity(0, sizeof set, &set) != 0) return cores;
  for (int c = 0; c < CPU_SETSIZE; ++c)
    if (CPU_ISSET(c, &set)) cores.push_back(c);
  return cores;
}

std::vector<RasteriserThread> rasteriserThreads() {
  std::vector<RasteriserThread> threads;
  DIR* tasks = opendir("/proc/self/task");
  if (!tasks) return threads;
  while (const dirent* entry = readdir(tasks)) {
    if (entry->d_name[0] == '.') continue;
    // Each directory here is named by a thread's kernel task id, the id sched_setaffinity takes. A
    // thread that ends during the walk cannot be read and is passed over.
    std::ifstream comm(std::string("/proc/self/task/") + entry->d_name + "/comm");
    std::string name;
    if (!std::getline(comm, name) || name.rfind(kThreadPrefix, 0) != 0) continue;
    threads.push_back({std::atoi(entry->d_name), std::atoi(name.c_str() + kThreadPrefix.size())});
  }
  closedir(tasks);
  return threads;
}

}  // namespace

std::vector<int> planRasteriserCores(int threadCount, const std::vector<int>& allowedCores) {
  std::vector<int> plan;
  if (threadCount <= 0 || allowedCores.empty() || int(allowedCores.size()) > threadCount) return plan;
  // Four threads on cores {2, 5} get 2, 5, 2, 5.
  for (int i = 0; i < threadCount; ++i) plan.push_back(allowedCores[std::size_t(i) % allowedCores.size()]);
  return plan;
}

int rasteriserThreadCount() { return int(rasteriserThreads().size()); }

void limitRasteriserThreads() {
  const int cores = int(allowedCores().size());
  // An unreadable mask counts as 0 cores and still gives one thread; 2 cores give 2, and 16 give
  // 4.
  const int threads = std::clamp(cores, 1, kMostRasteriserThreads);
  setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), /*overwrite=*/0);
}

int spreadRasteriserThreads() {
  const std::vector<RasteriserThread> threads = rasteriserThreads();
  const std::vector<int> plan = planRasteriserCores(int(threads.size()), allowedCores());
  int spread = 0;
  for (const RasteriserThread& t : threads) {
    // An empty plan skips every thread here, so the result is 0.
    if (t.index < 0 || t.index >= int(plan.size())) continue;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(plan[std::size_t(t.index)], &one);
    if (sched_setaffinity(t.taskId, sizeof one, &one) == 0) ++spread;
  }
  return spread;
}

}  // namespace engine
