/*
 * Spreads a 64-bit seed over four 32-bit words of state and steps them for each draw, from which
 * the integer and float ranges are shaped. Draws share that state, so the number and order of
 * calls decide what later callers get.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {
std::uint64_t splitmix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
std::uint32_t rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
}  // namespace

void Random::reseed(std::uint64_t seed) {
  std::uint64_t x = seed;
  std::uint64_t a = splitmix64(x), b = splitmix64(x);
  // An all-zero state would yield zeros forever; the mixer maps different counters to different
  // words, so `a` and `b` cannot both be 0.
  s_[0] = std::uint32_t(a);
  s_[1] = std::uint32_t(a >> 32);
  s_[2] = std::uint32_t(b);
  s_[3] = std::uint32_t(b >> 32);
}

std::uint32_t Random::nextU32() {
  const std::uint32_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint32_t t = s_[1] << 9;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 11);
  return result;
}

int Random::range(int lo, int hi) {
  if (hi <= lo) return lo;
  // Subtracted in 64 bits, as the distance can exceed an int. For a span of 20 the limit is
  // 4294967280, and the 16 draws above it are retried.
  const std::uint64_t span = std::uint64_t(std::int64_t(hi) - std::int64_t(lo));
  // Rejection keeps every value equally likely.
  const std::uint64_t limit = (std::uint64_t(1) << 32) - ((std::uint64_t(1) << 32) % span);
  std::uint64_t r;
  do {
    r = nextU32();
  } while (r >= limit);
  return int(std::int64_t(lo) + std::int64_t(r % span));
}

float Random::value() {
  // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
  return float(nextU32() >> 8) / float((1u << 24) - 1u);
}

float Random::range(float lo, float hi) { return lo + (hi - lo) * value(); }

}  // namespace engine
