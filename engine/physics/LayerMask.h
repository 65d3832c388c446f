/*
 * Keeps the set in one 32-bit word, bit n standing for layer n. Masks are values: with, without
 * and the operators return a new mask and leave the one they are called on unchanged. A layer
 * outside the range is ignored without a report, so a caller that must know has to ask
 * isValidLayer.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

namespace engine {

// A set of the 32 layers (0-31) that scene objects sit on. Ray casts and sweeps take one
// to say which layers they may hit.
class LayerMask {
 public:
  static constexpr int kLayerCount = 32;

  constexpr LayerMask() = default;
  constexpr explicit LayerMask(std::uint32_t bits) : bits_(bits) {}

  static constexpr bool isValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }
  static constexpr LayerMask everything() { return LayerMask(0xffffffffu); }
  static constexpr LayerMask nothing() { return LayerMask(0u); }
  // only(3) has the bits 0x8; only(40) is an empty mask, not an error.
  static constexpr LayerMask only(int layer) { return nothing().with(layer); }
  // Starts full and clears one bit per layer: {0, 2} leaves 0xfffffffa.
  static constexpr LayerMask allExcept(std::initializer_list<int> layers) {
    LayerMask m = everything();
    for (int l : layers) m = m.without(l);
    return m;
  }

  constexpr std::uint32_t bits() const { return bits_; }
  constexpr bool contains(int layer) const { return isValidLayer(layer) && (bits_ & bit(layer)) != 0; }
  constexpr LayerMask with(int layer) const { return LayerMask(isValidLayer(layer) ? bits_ | bit(layer) : bits_); }
  constexpr LayerMask without(int layer) const {
    return LayerMask(isValidLayer(layer) ? bits_ & ~bit(layer) : bits_);
  }

  constexpr LayerMask operator|(LayerMask o) const { return LayerMask(bits_ | o.bits_); }
  constexpr LayerMask operator&(LayerMask o) const { return LayerMask(bits_ & o.bits_); }
  constexpr LayerMask operator~() const { return LayerMask(~bits_); }
  constexpr bool operator==(const LayerMask&) const = default;

 private:
  // Callers check the layer first, because shifting a 32-bit value by a negative count or by 32 or
  // more is undefined.
  static constexpr std::uint32_t bit(int layer) { return std::uint32_t{1} << layer; }
  std::uint32_t bits_ = 0;
};

}  // namespace engine
