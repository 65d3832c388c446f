#pragma once

#include <vector>

namespace engine {

// Mesa's software rasteriser draws with worker threads named "llvmpipe-N". When the
// process may use no more cores than it has such threads (a small machine, or a run held
// to a few cores), the kernel's scheduler now and then puts two of them on one core, and
// that frame takes about twice as long to draw. Giving each thread a core of its own keeps
// every frame as quick as the typical one.

// Which core each rasteriser thread gets: `threadCount` threads over the cores the
// process may use, in order, one each and round again if there are more threads than
// cores. Empty when there are more cores than threads: the scheduler then has room to
// keep them apart on its own, and other processes may be using some of the cores.
std::vector<int> planRasteriserCores(int threadCount, const std::vector<int>& allowedCores);

// Applies that plan to this process's rasteriser threads; returns how many were given a
// core (0 when there are none, as with a hardware driver, or no plan).
int spreadRasteriserThreads();

// How many rasteriser threads this process has now.
int rasteriserThreadCount();

// Left alone, the rasteriser starts a thread for every core. On a machine of many busy
// cores, waking them all costs the first frame up to a tenth of a second and the course's
// frames more than it gains (15 threads drew them in 12 ms, 4 in 7, 8 in 5, with the
// machine loaded); four start in a few milliseconds.
constexpr int kMostRasteriserThreads = 4;
// Sets LP_NUM_THREADS to kMostRasteriserThreads (or fewer, when the process may use fewer
// cores) unless it is set already. It must run before the first OpenGL context is made,
// and, since it may change the environment, before other threads are started.
void limitRasteriserThreads();

}  // namespace engine
