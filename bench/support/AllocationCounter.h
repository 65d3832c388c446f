#pragma once

#include <cstdint>

namespace bench_support {

// Heap allocations made by this process so far (every operator new counts). Benchmarks
// read it before and after the measured loop to prove a steady state allocates nothing.
std::uint64_t allocationCount();

}  // namespace bench_support
