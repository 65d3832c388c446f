#pragma once

#include <cmath>
#include <numbers>

namespace engine {

// A tone generator for synthesised clips. The frequency may change every sample (glides,
// vibrato); the saw and square edges are smoothed so high notes do not alias. Written
// inline: music is composed sample by sample, millions of them.
class Oscillator {
 public:
  enum class Wave { Sine, Triangle, Saw, Square };

  // `startPhase` in cycles, [0, 1).
  Oscillator(Wave wave, int sampleRate, double startPhase = 0.0)
      : wave_(wave), step_(1.0 / sampleRate), phase_(startPhase) {}

  // The next sample, in [-1, 1], at `hz`.
  float next(double hz) {
    const double dt = std::fabs(hz) * step_;
    const double t = phase_;
    double out = 0.0;
    switch (wave_) {
      case Wave::Sine: out = sineOfCycles(t); break;
      case Wave::Triangle: out = t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t; break;
      case Wave::Saw: out = 2.0 * t - 1.0 - edge(t, dt); break;
      case Wave::Square: {
        const double u = t < 0.5 ? t + 0.5 : t - 0.5;
        out = (t < 0.5 ? 1.0 : -1.0) + edge(t, dt) - edge(u, dt);
        break;
      }
    }
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= std::floor(phase_);
    return float(out);
  }

  // sin(2π t) for t in cycles [0, 1): an odd polynomial on the quarter wave, within about
  // 1e-6 of the real thing and many times faster.
  static double sineOfCycles(double t) {
    double x = t < 0.5 ? t : t - 1.0;  // [-0.5, 0.5)
    if (x > 0.25)
      x = 0.5 - x;  // fold onto [-0.25, 0.25]
    else if (x < -0.25)
      x = -0.5 - x;
    const double r = 2.0 * std::numbers::pi * x;
    const double r2 = r * r;
    return r * (1.0 + r2 * (-1.0 / 6 + r2 * (1.0 / 120 + r2 * (-1.0 / 5040 + r2 * (1.0 / 362880)))));
  }

 private:
  // Band-limited correction of a step at phase 0 (t in cycles, dt the phase step).
  static double edge(double t, double dt) {
    if (t < dt) {
      t /= dt;
      return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
      t = (t - 1.0) / dt;
      return t * t + t + t + 1.0;
    }
    return 0.0;
  }

  Wave wave_;
  double step_;   // seconds per sample
  double phase_;  // in cycles, [0, 1)
};

}  // namespace engine
