#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/ContentFields.h"

namespace game {

// The checks the vehicles' tuning readers share (BikeTuning, CarTuning): every number lies
// in a range wide enough for any vehicle and narrow enough that the drive models stay
// finite (a mass of 3e38 or 1e-38, a centre of mass kilometres away, a value a model divides
// by at 0 all made a vehicle NaN). A denormal is refused too.
struct Range {
  float lo, hi;
};

// The general ranges; a reader names a tighter one where its model needs it.
inline constexpr Range kAboveZero{1e-6f, 1e7f};
inline constexpr Range kNotNegative{0.f, 1e7f};
inline constexpr Range kShare{0.f, 1.f};
inline constexpr Range kAnyNumber{-1e7f, 1e7f};

inline std::string rangeText(const Range& r) {
  char text[64];
  std::snprintf(text, sizeof text, "must be from %g to %g", double(r.lo), double(r.hi));
  return text;
}

inline bool within(float v, const Range& r) { return v >= r.lo && v <= r.hi && std::fpclassify(v) != FP_SUBNORMAL; }

inline void readNumber(ContentFields& f, std::string_view name, float& out, const Range& range = kAnyNumber) {
  float value = out;
  if (!f.read(name, value)) return;
  if (!within(value, range)) return f.error(name, rangeText(range));
  out = value;
}

// A list of exactly `n` numbers (any number when `n` is 0), each in `range`.
inline bool readNumbers(ContentFields& f, std::string_view name, std::size_t n, const Range& range,
                        std::vector<float>& out) {
  std::vector<float> values;
  if (!f.read(name, values)) return false;
  if (n != 0 && values.size() != n) {
    f.error(name, "needs " + std::to_string(n) + " numbers, has " + std::to_string(values.size()));
    return false;
  }
  for (float v : values)
    if (!within(v, range)) {
      f.error(name, "each number " + rangeText(range));
      return false;
    }
  out = std::move(values);
  return true;
}

}  // namespace game
