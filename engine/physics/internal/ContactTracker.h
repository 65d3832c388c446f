#pragma once

// Private to the physics layer: which colliders touch, step by step, and the enter, leave
// and collision events that follow from it.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/physics/internal/Entries.h"

namespace engine::physics_detail {

class ContactTracker {
 public:
  // Velocity of a collider's material at a world point, just before the step.
  using VelocityAt = std::function<glm::vec3(const ColliderEntry&, const glm::vec3&)>;

  explicit ContactTracker(VelocityAt velocityAt) : velocityAt_(std::move(velocityAt)) {}

  // Reads the touching pairs from the dispatcher's manifolds after a step and works out
  // the events. Nothing is delivered yet.
  void update(btDispatcher& dispatcher);
  // Delivers the events of the last update to the components of both sides.
  void deliver();
  // A destroyed collider: its pairs end without events.
  void forget(const Collider* collider);
  std::size_t touchingPairs() const { return previous_.size(); }

 private:
  struct Side {
    Collider* collider = nullptr;
    std::uint32_t id = 0;
  };
  struct Pair {
    std::uint64_t key = 0;
    Side a, b;  // a has the lower id
    bool trigger = false;
    const btPersistentManifold* manifold = nullptr;
    bool aIsBody0 = true;
    float closest = 0.f;
  };
  enum class Kind { Leave, Enter, Collide };
  struct Event {
    Kind kind = Kind::Enter;
    Side a, b;
    std::uint64_t key = 0;
    Collision forA, forB;
  };

  void collect(btDispatcher& dispatcher);
  void describe(const Pair& p, Event& e) const;
  void erasePair(std::uint64_t key);
  static bool isLive(const Collider& c, std::uint32_t id);

  VelocityAt velocityAt_;
  std::vector<Pair> current_;
  std::vector<Pair> previous_;  // touching after the last step, sorted by key
  std::vector<Event> leaves_;
  std::vector<Event> events_;  // enters and collisions
};

}  // namespace engine::physics_detail
