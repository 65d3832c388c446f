/*
 * Records a transform's chain of parents with their pose versions, and later walks the chain again
 * to see whether a pose or a parent changed.
 */
#include "engine/physics/internal/TransformStamp.h"

#include "engine/scene/Transform.h"

namespace engine::physics_detail {

bool TransformStamp::matches(const Transform& t) const {
  const Transform* x = &t;
  for (const Level& l : levels_) {
    // If the chain has become shorter, x is null here and differs from the stored pointer, so
    // poseVersion is not reached.
    if (x != l.transform || x->poseVersion() != l.version) return false;
    x = x->parent();
  }
  return x == nullptr && !levels_.empty();
}

void TransformStamp::take(const Transform& t) {
  levels_.clear();
  for (const Transform* x = &t; x; x = x->parent())
    levels_.push_back({x, x->poseVersion()});
}

}  // namespace engine::physics_detail
