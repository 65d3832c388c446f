#pragma once

#include "engine/physics/LayerMask.h"

namespace engine {

class Collider;
class RigidBody;

// What a ray cast or sweep may hit. `{mask}` is enough for the common case.
struct QueryFilter {
  LayerMask layers = LayerMask::everything();
  bool hitTriggers = false;                  // trigger volumes are passed through unless asked
  const Collider* ignoreCollider = nullptr;  // the caster's own collider
  const RigidBody* ignoreBody = nullptr;     // every collider of the caster's own body
};

}  // namespace engine
