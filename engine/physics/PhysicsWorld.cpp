/*
 * Puts a thin public face on WorldImpl, which holds the simulation state and does the work behind
 * queries, steps and settings. Constructing a world makes it the current one, and bodies and
 * wheels look that up when they are shown, so a world has to exist before them if they are to join
 * it. The engine drives it through onPhysicsStep, which runs one step of fixed length.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/internal/WorldImpl.h"

namespace engine {

// The newest world replaces any earlier current one.
PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<physics_detail::WorldImpl>(*this)) { current_ = this; }

PhysicsWorld::~PhysicsWorld() {
  // An older world that is destroyed must not unregister a newer one that has taken its place.
  if (current_ == this) current_ = nullptr;
}

glm::vec3 PhysicsWorld::gravity() const { return impl_->gravity(); }
void PhysicsWorld::setGravity(const glm::vec3& gravity) { impl_->setGravity(gravity); }

const CollisionMatrix& PhysicsWorld::collisionMatrix() const { return impl_->matrix(); }
bool PhysicsWorld::layersCollide(int a, int b) const { return impl_->matrix().collides(a, b); }

void PhysicsWorld::ignoreLayerCollision(int a, int b, bool ignore) {
  // Both layers are checked before anything changes, so a bad pair leaves the matrix as it was and
  // is reported here.
  if (!LayerMask::isValidLayer(a) || !LayerMask::isValidLayer(b)) {
    Log::report(LogLevel::Warning, "physics: cannot switch the collision of layers " + std::to_string(a) + " and " +
                                       std::to_string(b) + ": layers run from 0 to 31");
    return;
  }
  // The matrix stores "collides", the opposite of "ignore", hence the negation.
  impl_->setLayersCollide(a, b, !ignore);
}

bool PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                           const QueryFilter& filter) const {
  return impl_->raycast(origin, direction, hit, maxDistance, filter);
}

bool PhysicsWorld::capsuleCast(const glm::vec3& point1, const glm::vec3& point2, float radius,
                               const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                               const QueryFilter& filter) const {
  return impl_->capsuleCast(point1, point2, radius, direction, hit, maxDistance, filter);
}

glm::vec3 PhysicsWorld::capsulePenetration(const glm::vec3& point1, const glm::vec3& point2, float radius,
                                           const QueryFilter& filter) const {
  return impl_->capsulePenetration(point1, point2, radius, filter);
}

void PhysicsWorld::onPhysicsStep() { step(Time::kPhysicsStep); }
void PhysicsWorld::step(float dt) { impl_->step(dt); }
std::uint64_t PhysicsWorld::stepCount() const { return impl_->steps(); }

PhysicsWorld::Stats PhysicsWorld::stats() const {
  // The values fill Stats by position, so their order must match its fields.
  return {impl_->bodyCount(), impl_->colliderCount(), impl_->wheelCount(), impl_->touchingPairs()};
}

}  // namespace engine
