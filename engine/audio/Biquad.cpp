/*
 * Computes filter coefficients from a sample rate, a frequency and a q. The three shapes share
 * their denominator, built from the cosine and alpha that shape() returns, and differ only in the
 * numerator.
 */
#include "engine/audio/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {
struct Shape {
  double cosw, alpha;
};
Shape shape(int sampleRate, float hz, float q) {
  // Kept below the Nyquist frequency and above 0, so any request gives a stable filter.
  const double f = std::clamp(double(hz), 1.0, 0.49 * sampleRate);
  const double w = 2.0 * std::numbers::pi * f / sampleRate;
  // The floor on q keeps alpha finite when q is zero or negative.
  return {std::cos(w), std::sin(w) / (2.0 * std::max(double(q), 0.05))};
}
}  // namespace

// Divides through by a0, so process() needs no division per sample. The division is done in double
// before narrowing to float.
Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(float(b0 / a0)), b1_(float(b1 / a0)), b2_(float(b2 / a0)), a1_(float(a1 / a0)), a2_(float(a2 / a0)) {}

Biquad Biquad::lowPass(int sampleRate, float hz, float q) {
  const auto [c, a] = shape(sampleRate, hz, q);
  return Biquad((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + a, -2 * c, 1 - a);
}

Biquad Biquad::highPass(int sampleRate, float hz, float q) {
  const auto [c, a] = shape(sampleRate, hz, q);
  return Biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + a, -2 * c, 1 - a);
}

Biquad Biquad::bandPass(int sampleRate, float hz, float q) {
  const auto [c, a] = shape(sampleRate, hz, q);
  return Biquad(a, 0, -a, 1 + a, -2 * c, 1 - a);
}

}  // namespace engine
