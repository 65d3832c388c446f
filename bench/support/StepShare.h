#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/Samples.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace bench_support {

// Times one component's share of each physics step, for the controller benchmarks:
// components step in the order they became active, so a stopwatch made just before the
// component and one made just after it read the clock (and the allocation count) on
// either side of it. Each measured frame runs one step.
class StepShare {
 public:
  // Call just before and just after making what is measured.
  void placeBefore() { before_ = &engine::SceneObject::create("StepShareBefore").add<Stopwatch>(); }
  void placeAfter() { after_ = &engine::SceneObject::create("StepShareAfter").add<Stopwatch>(); }

  void start(std::size_t maxSamples = 200000) {
    share_.reserve(maxSamples);
    frame_.reserve(maxSamples);
    frameAllocationsBefore_ = allocationCount();
  }
  // Runs one frame of one step and records it.
  void frame(engine::Engine& e, float dt) {
    const auto t0 = Clock::now();
    e.frame(dt);
    const auto t1 = Clock::now();
    shareAllocations_ += after_->allocations - before_->allocations;
    ++steps_;
    if (share_.size() < share_.capacity()) {
      share_.push_back(microseconds(after_->at - before_->at));
      frame_.push_back(microseconds(t1 - t0));
    }
  }
  std::int64_t steps() const { return steps_; }
  // The median share (target of the controller benchmarks: 20 µs) and its allocations
  // per step (target: none); for scale, the median whole frame and its allocations.
  void report(benchmark::State& state) const {
    const double n = double(std::max<std::int64_t>(steps_, 1));
    const std::uint64_t frameAllocations = allocationCount() - frameAllocationsBefore_;  // before this report's own
    state.counters["median_step_us"] = median(share_);
    state.counters["allocs_per_step"] = double(shareAllocations_) / n;
    state.counters["median_frame_us"] = median(frame_);
    state.counters["frame_allocs_per_step"] = double(frameAllocations) / n;
  }

 private:
  using Clock = std::chrono::steady_clock;
  struct Stopwatch : engine::Component {
    Clock::time_point at;
    std::uint64_t allocations = 0;
    void onPhysicsStep() override {
      allocations = allocationCount();
      at = Clock::now();
    }
  };

  Stopwatch* before_ = nullptr;
  Stopwatch* after_ = nullptr;
  std::vector<double> share_, frame_;
  std::uint64_t shareAllocations_ = 0, frameAllocationsBefore_ = 0;
  std::int64_t steps_ = 0;
};

}  // namespace bench_support
