/*
 * Compares the pairs Bullet reports after a step with those of the step before, and turns the
 * differences into events. update() reads the manifolds and fills the event lists; deliver() runs
 * the components' handlers later, from copied data, so no handler depends on a manifold. Between
 * steps previous_ holds the touching pairs and has to stay sorted by key, since both the merge in
 * update() and the binary search in erasePair() rely on it. Pairs and events hold plain collider
 * pointers, so forget() must be told before a collider goes away.
 */
#include "engine/physics/internal/ContactTracker.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace engine::physics_detail {
namespace {

// A new pair counts as touching once its closest points are this near; it then stays
// touching until Bullet drops the contact (a couple of centimetres apart), so a body
// resting on another does not keep entering it.
constexpr float kEnterDistance = 0.005f;

// The lower id fills the upper 32 bits, so sorting by key orders pairs by lower id, then by
// higher. Ids 2 and 5 give 2 × 2^32 + 5 = 8589934597.
std::uint64_t keyOf(std::uint32_t low, std::uint32_t high) { return (std::uint64_t(low) << 32) | high; }

// The objects whose components hear about a collider: its body's object and its own.
// Disabled components hear too; those of hidden or destroyed objects do not.
template <class Fn>
void forEachReceiver(Collider& c, Fn&& fn) {
  // A collider attached to no body still reports to a body found through its object's parents.
  RigidBody* body = c.attachedRigidBody();
  if (!body) body = c.object().getInParent<RigidBody>();
  SceneObject* owner = body ? &body->object() : &c.object();
  const auto tell = [&](SceneObject& o) {
    const auto& components = o.components();
    for (std::size_t i = 0; i < components.size(); ++i)  // handlers may add components
      if (Component* target = components[i].get(); target->hearsContacts()) fn(*target);
  };
  tell(*owner);
  // When the body sits on the collider's own object, that object has been told already and must
  // not hear twice.
  if (owner != &c.object()) tell(c.object());
}

}  // namespace

void ContactTracker::collect(btDispatcher& dispatcher) {
  current_.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    for (int j = 0; j < points; ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      ColliderEntry* e0 = resolveCollider(m->getBody0(), pt.m_index0);
      ColliderEntry* e1 = resolveCollider(m->getBody1(), pt.m_index1);
      // Skips points where a side is not one of our colliders, or where both sides are the same
      // one.
      if (!e0 || !e1 || e0 == e1) continue;
      // Bullet may list the two bodies in either order. Ordering by id gives the pair the same key
      // each step; aIsBody0 remembers the swap, which describe() needs to turn the normals the
      // right way.
      const bool aIsBody0 = e0->id < e1->id;
      const ColliderEntry* a = aIsBody0 ? e0 : e1;
      const ColliderEntry* b = aIsBody0 ? e1 : e0;
      const std::uint64_t key = keyOf(a->id, b->id);
      // Merges repeats that come straight after each other; the pass after the sort catches the
      // rest.
      if (!current_.empty() && current_.back().key == key) {
        current_.back().closest = std::min(current_.back().closest, pt.getDistance());
        continue;
      }
      current_.push_back({key, {a->collider, a->id}, {b->collider, b->id}, a->trigger || b->trigger, m, aIsBody0,
                          pt.getDistance()});
    }
  }
  std::sort(current_.begin(), current_.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
  // One record per pair, keeping its closest points.
  std::size_t w = 0;
  for (std::size_t r = 0; r < current_.size(); ++r) {
    if (w > 0 && current_[w - 1].key == current_[r].key) {
      current_[w - 1].closest = std::min(current_[w - 1].closest, current_[r].closest);
      continue;
    }
    // w never runs ahead of r, so no unread record is overwritten.
    current_[w++] = current_[r];
  }
  current_.resize(w);
}

void ContactTracker::update(btDispatcher& dispatcher) {
  leaves_.clear();
  events_.clear();
  collect(dispatcher);
  // Walk both sorted lists: pairs only before have ended, pairs only now have begun.
  std::size_t keep = 0, i = 0, j = 0;
  while (i < previous_.size() || j < current_.size()) {
    // The size checks come first, so neither list is read past its end. With keys 3, 7 before and
    // 5, 7 now, 3 is taken as old, 5 as new, and 7 matches in both lists and is kept.
    const bool takeOld = j == current_.size() || (i < previous_.size() && previous_[i].key < current_[j].key);
    const bool takeNew = i == previous_.size() || (j < current_.size() && current_[j].key < previous_[i].key);
    if (takeOld) {
      const Pair& p = previous_[i++];
      // Only trigger pairs report a leave; solid pairs end silently.
      if (p.trigger) leaves_.push_back({Kind::Leave, p.a, p.b, p.key, {}, {}});
    } else if (takeNew) {
      const Pair& p = current_[j++];
      // A skipped pair is not kept, so it counts as new again next step. A gap of 0.012 m is
      // passed over, 0.004 m enters, and a later 0.012 m stays touching because the matching
      // branch does not look at the distance.
      if (p.closest > kEnterDistance) continue;  // near, not touching yet
      Event e{p.trigger ? Kind::Enter : Kind::Collide, p.a, p.b, p.key, {}, {}};
      if (!p.trigger) describe(p, e);
      events_.push_back(e);
      current_[keep++] = p;
    } else {
      current_[keep++] = current_[j++];
      ++i;
    }
  }
  current_.resize(keep);
  // The kept pairs are still in key order. Their manifold pointers may go stale once Bullet frees
  // the manifolds, so nothing may read them from previous_; describe() uses them only within the
  // same update.
  previous_.swap(current_);
}

// Fills both sides' reports from one pass over the manifold: B's is A's with the colliders swapped
// and the directions negated.
void ContactTracker::describe(const Pair& p, Event& e) const {
  ColliderEntry* a = p.a.collider->entry_;
  ColliderEntry* b = p.b.collider->entry_;
  Collision& ca = e.forA;
  Collision& cb = e.forB;
  ca.thisCollider = cb.collider = p.a.collider;
  cb.thisCollider = ca.collider = p.b.collider;
  ca.rigidBody = p.b.collider->attachedRigidBody();
  cb.rigidBody = p.a.collider->attachedRigidBody();
  const btPersistentManifold& m = *p.manifold;
  btVector3 impulseOnA(0, 0, 0);
  for (int j = 0; j < m.getNumContacts() && ca.contactCount < Collision::kMaxContacts; ++j) {
    const btManifoldPoint& pt = m.getContactPoint(j);
    // A manifold may also carry points of other children of a compound body; only those of this
    // pair belong in the report.
    if (resolveCollider(m.getBody0(), pt.m_index0) != (p.aIsBody0 ? a : b) ||
        resolveCollider(m.getBody1(), pt.m_index1) != (p.aIsBody0 ? b : a))
      continue;
    // The normal on B points towards A (body 0).
    const btVector3 towardsA = p.aIsBody0 ? pt.m_normalWorldOnB : -pt.m_normalWorldOnB;
    // Bullet gives the impulse as a size along the normal, so the sum is the push on A. Points
    // beyond kMaxContacts are left out of it.
    impulseOnA += towardsA * pt.getAppliedImpulse();
    const glm::vec3 at = toGlm((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * btScalar(0.5));
    ca.contactPoints[std::size_t(ca.contactCount++)] = {at, toGlm(towardsA), pt.getDistance(), p.a.collider, p.b.collider};
    cb.contactPoints[std::size_t(cb.contactCount++)] = {at, -toGlm(towardsA), pt.getDistance(), p.b.collider, p.a.collider};
  }
  ca.impulse = toGlm(impulseOnA);
  cb.impulse = -ca.impulse;
  if (ca.contactCount > 0) {
    const glm::vec3 at = ca.contactPoints[0].point;
    // velocityAt_ answers for the moment before the step, because the solver has already taken the
    // impact speed out of the bodies' present velocities.
    ca.relativeVelocity = velocityAt_(*a, at) - velocityAt_(*b, at);
    cb.relativeVelocity = -ca.relativeVelocity;
  }
}

void ContactTracker::deliver() {
  // Leaves first, then enters and collisions, each in pair order.
  for (std::size_t i = 0; i < leaves_.size(); ++i) {
    Collider& a = *leaves_[i].a.collider;
    Collider& b = *leaves_[i].b.collider;
    forEachReceiver(a, [&](Component& c) { c.onTriggerExit(b); });
    forEachReceiver(b, [&](Component& c) { c.onTriggerExit(a); });
  }
  leaves_.clear();
  for (std::size_t i = 0; i < events_.size(); ++i) {
    const Event& e = events_[i];
    Collider& a = *e.a.collider;
    Collider& b = *e.b.collider;
    // An earlier handler may have taken one side out of the world: no late news of it.
    if (!isLive(a, e.a.id) || !isLive(b, e.b.id)) {
      // Without this the pair would stay in previous_ and could later report a leave for an enter
      // nobody heard.
      erasePair(e.key);
      continue;
    }
    if (e.kind == Kind::Enter) {
      forEachReceiver(a, [&](Component& c) { c.onTriggerEnter(b); });
      forEachReceiver(b, [&](Component& c) { c.onTriggerEnter(a); });
    } else {
      forEachReceiver(a, [&](Component& c) { c.onCollisionEnter(e.forA); });
      forEachReceiver(b, [&](Component& c) { c.onCollisionEnter(e.forB); });
    }
  }
  events_.clear();
}

void ContactTracker::erasePair(std::uint64_t key) {
  auto it = std::lower_bound(previous_.begin(), previous_.end(), key,
                             [](const Pair& p, std::uint64_t k) { return p.key < k; });
  if (it != previous_.end() && it->key == key) previous_.erase(it);
}

void ContactTracker::forget(const Collider* collider) {
  // erase_if keeps the order of what remains, so previous_ stays sorted.
  std::erase_if(previous_, [&](const Pair& p) { return p.a.collider == collider || p.b.collider == collider; });
  const auto names = [&](const Event& e) { return e.a.collider == collider || e.b.collider == collider; };
  std::erase_if(leaves_, names);
  std::erase_if(events_, names);
}

// A collider gets a new id each time it joins the world, so one that left and came back does not
// receive events meant for its earlier stay.
bool ContactTracker::isLive(const Collider& c, std::uint32_t id) { return c.entry_ && c.entry_->id == id; }

}  // namespace engine::physics_detail
