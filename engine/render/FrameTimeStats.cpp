/*
 * Holds the newest samples in a ring, overwriting the oldest once full; the statistics work on an
 * ordered copy.
 */
#include "engine/render/FrameTimeStats.h"

#include <algorithm>
#include <cmath>

namespace engine {

// At least one slot, since the index arithmetic takes remainders by the ring's size.
FrameTimeStats::FrameTimeStats(std::size_t capacity) : ring_(capacity ? capacity : 1) {}

void FrameTimeStats::add(double seconds) {
  ring_[next_] = seconds;
  next_ = (next_ + 1) % ring_.size();
  count_ = std::min(count_ + 1, ring_.size());
}

double FrameTimeStats::last() const { return count_ ? ring_[(next_ + ring_.size() - 1) % ring_.size()] : 0.0; }

std::vector<double> FrameTimeStats::samples() const {
  std::vector<double> out;
  out.reserve(count_);
  // The oldest sample lies count_ places behind next_; adding the size first keeps the unsigned
  // subtraction from wrapping.
  const std::size_t start = (next_ + ring_.size() - count_) % ring_.size();
  for (std::size_t i = 0; i < count_; ++i) out.push_back(ring_[(start + i) % ring_.size()]);
  return out;
}

double FrameTimeStats::percentile(double percent) const {
  if (count_ == 0) return 0.0;
  std::vector<double> sorted = samples();
  std::sort(sorted.begin(), sorted.end());
  // Nearest rank: the smallest sample with at least `percent` of them at or below it.
  const double rank = std::ceil(std::clamp(percent, 0.0, 100.0) / 100.0 * double(sorted.size()));
  // For p99 of 120 samples the rank is ceil(118.8) = 119, so index 118; 0 percent gives the
  // minimum.
  const std::size_t index = rank < 1.0 ? 0 : std::size_t(rank) - 1;
  return sorted[std::min(index, sorted.size() - 1)];
}

double FrameTimeStats::maximum() const {
  const auto s = samples();
  return s.empty() ? 0.0 : *std::max_element(s.begin(), s.end());
}

}  // namespace engine
