#pragma once

#include <cstdint>

namespace tween {

// Names one started tween. Empty when none was started (no tween system); reads as not
// running once the tween ended, was stopped or lost its object.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::uint64_t id) : id_(id) {}

  bool running() const;
  void stop() const;
  std::uint64_t id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }

 private:
  std::uint64_t id_ = 0;
};

}  // namespace tween
