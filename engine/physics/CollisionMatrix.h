#pragma once

#include <array>
#include <cstdint>

#include "engine/physics/LayerMask.h"

namespace engine {

// Which pairs of layers collide. Every pair does until switched off; the matrix is kept
// symmetric, so (a, b) and (b, a) are one switch. Triggers, ray casts of wheels and the
// character mover's sweeps obey it as well.
class CollisionMatrix {
 public:
  CollisionMatrix();

  bool collides(int a, int b) const;
  // False (and nothing changed) when a layer is outside 0-31.
  bool setCollides(int a, int b, bool collide);
  // Every layer that `layer` collides with.
  LayerMask collidesWith(int layer) const;

 private:
  std::array<std::uint32_t, LayerMask::kLayerCount> rows_{};
};

}  // namespace engine
