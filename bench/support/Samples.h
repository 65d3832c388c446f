#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench_support {

inline double microseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

// The value below which `fraction` of the samples lie (0.5: the median, 0.99: p99).
inline double percentile(std::vector<double> samples, double fraction) {
  if (samples.empty()) return 0.0;
  const auto at = samples.begin() + std::ptrdiff_t(fraction * double(samples.size() - 1));
  std::nth_element(samples.begin(), at, samples.end());
  return *at;
}

inline double median(std::vector<double> samples) { return percentile(std::move(samples), 0.5); }

}  // namespace bench_support
