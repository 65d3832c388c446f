#pragma once

namespace engine {

// A second-order filter (the usual low-pass, high-pass and band-pass shapes), used to
// colour noise and tones when clips are synthesised.
class Biquad {
 public:
  static Biquad lowPass(int sampleRate, float hz, float q = 0.7071f);
  static Biquad highPass(int sampleRate, float hz, float q = 0.7071f);
  // Unity gain at the centre frequency.
  static Biquad bandPass(int sampleRate, float hz, float q);

  float process(float x) {
    const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }
  void reset() { x1_ = x2_ = y1_ = y2_ = 0.f; }

 private:
  Biquad(double b0, double b1, double b2, double a0, double a1, double a2);
  float b0_, b1_, b2_, a1_, a2_;
  float x1_ = 0.f, x2_ = 0.f, y1_ = 0.f, y2_ = 0.f;
};

}  // namespace engine
