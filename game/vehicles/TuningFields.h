#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/common/ContentFields.h"

namespace game {

// The checks the vehicles' tuning readers share (BikeTuning, CarTuning): a number the
// drive models can work with, and lists of a fixed length.
enum class Bound { AboveZero, NotNegative, Share, Any };  // Share: 0..1

inline void readNumber(ContentFields& f, std::string_view name, float& out, Bound bound = Bound::Any) {
  float value = out;
  if (!f.read(name, value)) return;
  if (bound == Bound::AboveZero && !(value > 0.f)) return f.error(name, "must be above 0");
  if (bound == Bound::NotNegative && value < 0.f) return f.error(name, "must not be below 0");
  if (bound == Bound::Share && !(value >= 0.f && value <= 1.f)) return f.error(name, "must be from 0 to 1");
  out = value;
}

// A list of exactly `n` numbers.
inline bool readNumbers(ContentFields& f, std::string_view name, std::size_t n, std::vector<float>& out) {
  std::vector<float> values;
  if (!f.read(name, values)) return false;
  if (values.size() != n) {
    f.error(name, "needs " + std::to_string(n) + " numbers, has " + std::to_string(values.size()));
    return false;
  }
  out = std::move(values);
  return true;
}

}  // namespace game
