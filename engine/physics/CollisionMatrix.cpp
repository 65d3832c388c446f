/*
 * Stores one layer mask per layer and keeps the table symmetric, since `setCollides` writes both
 * rows; at first every layer meets every other.
 */
#include "engine/physics/CollisionMatrix.h"

namespace engine {

CollisionMatrix::CollisionMatrix() { rows_.fill(LayerMask::everything().bits()); }

bool CollisionMatrix::collides(int a, int b) const {
  return LayerMask::isValidLayer(a) && LayerMask(rows_[std::size_t(a)]).contains(b);
}

bool CollisionMatrix::setCollides(int a, int b, bool collide) {
  if (!LayerMask::isValidLayer(a) || !LayerMask::isValidLayer(b)) return false;
  auto& ra = rows_[std::size_t(a)];
  auto& rb = rows_[std::size_t(b)];
  ra = (collide ? LayerMask(ra).with(b) : LayerMask(ra).without(b)).bits();
  // The mirror entry: setCollides(2, 5, false) takes 5 out of row 2 and 2 out of row 5.
  rb = (collide ? LayerMask(rb).with(a) : LayerMask(rb).without(a)).bits();
  return true;
}

LayerMask CollisionMatrix::collidesWith(int layer) const {
  return LayerMask::isValidLayer(layer) ? LayerMask(rows_[std::size_t(layer)]) : LayerMask::nothing();
}

}  // namespace engine
