#pragma once

#include <cstdint>

#include "engine/core/Installed.h"

namespace engine {

// A seeded source of uniform random numbers (xoshiro128**), the same sequence for the
// same seed on every platform, so headless runs repeat exactly.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) { reseed(seed); }
  void reseed(std::uint64_t seed);

  std::uint32_t nextU32();
  // An integer in [lo, hi): the top is excluded (-10..9 for range(-10, 10)).
  // Returns lo when hi <= lo.
  int range(int lo, int hi);
  // A float in [lo, hi], both ends included.
  float range(float lo, float hi);
  // A float in [0, 1].
  float value();

  static Random* current() { return current_; }
  static void install(Random* r) { current_ = r; }

 private:
  std::uint32_t s_[4];
  static inline Random* current_ = nullptr;
};

inline Random& random() { return installed(Random::current(), "the random source (engine::random())"); }

}  // namespace engine
