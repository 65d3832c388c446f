/*
 * Keeps a collider's place in the physics world in step with its component's life. `entry_` is the
 * link: null means out of the world, and calls that need the world then do nothing or, for a shape
 * change while active, try to join it.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/WorldImpl.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Needs `collider` set; a default-built Collision has none.
SceneObject& Collision::object() const { return collider->object(); }

Collider::~Collider() {
  if (entry_) entry_->world->forgetCollider(*this);
}

void Collider::onShown() {
  if (PhysicsWorld* w = PhysicsWorld::current()) w->impl().addCollider(*this);
}

void Collider::onHidden() {
  if (entry_) entry_->world->removeCollider(*this);
}

void Collider::onDestroyed() {
  if (PhysicsWorld* w = PhysicsWorld::current()) w->impl().forgetCollider(*this);
}

void Collider::setTrigger(bool trigger) {
  // An unchanged value returns early, sparing the world a rebuild.
  if (trigger_ == trigger) return;
  trigger_ = trigger;
  shapeChanged();
}

void Collider::setFriction(float friction) {
  // Negative friction is stored as 0.
  friction_ = std::max(friction, 0.f);
  if (entry_) entry_->friction = friction_;  // contacts made from now on use it
}

RigidBody* Collider::attachedRigidBody() const { return entry_ && entry_->body ? entry_->body->body : nullptr; }

void Collider::shapeChanged() {
  if (entry_)
    entry_->world->rebuildCollider(*this);
  else if (isActive())
    onShown();  // a shape that could not be built before may do now
}

void Collider::syncPoseNow() {
  if (entry_) entry_->world->syncCollider(*entry_);
}

}  // namespace engine
