#pragma once

#include <cstdint>

#include "engine/physics/ColliderShape.h"
#include "engine/scene/Component.h"

namespace engine {

class RigidBody;
namespace physics_detail {
class ContactTracker;
class WorldImpl;
struct ColliderEntry;
}  // namespace physics_detail

// A shape in the physics world. A solid collider on a rigid body's object, or below it,
// becomes part of that body; one with no body above it is static (it still follows its
// object when something moves the object). A trigger collider is a volume: it blocks
// nothing and reports what enters and leaves it. A collider takes part while its
// component is enabled and its object shown.
class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return trigger_; }
  void setTrigger(bool trigger);
  // Friction of two touching colliders is the product of theirs.
  float friction() const { return friction_; }
  void setFriction(float friction);

  // The body this collider moves with, while it is in the world.
  RigidBody* attachedRigidBody() const;
  bool inWorld() const { return entry_ != nullptr; }

  virtual ColliderShape shape() const = 0;

  void onShown() override;
  void onHidden() override;
  void onDestroyed() override;

 protected:
  // Subclasses call this when a number of their shape changes...
  void shapeChanged();
  // ... or set the number through this.
  template <class T>
  void changeShape(T& field, const T& value) {
    field = value;
    shapeChanged();
  }
  // A solid collider joins its body's shape; mesh colliders and the character mover
  // keep a shape of their own that follows their object.
  virtual bool joinsBody() const { return true; }
  // The character mover moves itself; others are moved by their object or body.
  virtual bool movesItself() const { return false; }
  // Brings the world's copy of this collider to where its object is now.
  void syncPoseNow();

 private:
  friend class physics_detail::WorldImpl;
  friend class physics_detail::ContactTracker;
  physics_detail::ColliderEntry* entry_ = nullptr;
  bool trigger_ = false;
  float friction_ = 0.6f;
};

}  // namespace engine
