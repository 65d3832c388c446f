#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// The last N frame times, with their median and 99th percentile (nearest rank), for the
// frame-time overlay and the render benchmark.
class FrameTimeStats {
 public:
  explicit FrameTimeStats(std::size_t capacity = 240);

  void add(double seconds);
  std::size_t count() const { return count_; }
  double last() const;
  double median() const { return percentile(50.0); }
  double p99() const { return percentile(99.0); }
  // The value that `percent` of the samples are at or below; 0 with no samples.
  double percentile(double percent) const;
  double maximum() const;
  // Samples from the oldest to the newest.
  std::vector<double> samples() const;

 private:
  std::vector<double> ring_;
  std::size_t next_ = 0;
  std::size_t count_ = 0;
};

}  // namespace engine
