#pragma once

// Private to the physics layer: what the world keeps for each collider and body.

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/internal/Bullet.h"
#include "engine/physics/internal/TransformStamp.h"

namespace engine {
class Collider;
class RigidBody;
class WheelCollider;
class SceneObject;
}  // namespace engine

namespace engine::physics_detail {

// How a collision object moves: Static (nothing moves it but its object, rarely), Moving
// (follows a body or moves itself: kinematic bodies, triggers and meshes on bodies, the
// character mover) or Dynamic (a dynamic body).
enum class Mobility : std::uint8_t { Static, Moving, Dynamic };

// Tags in btCollisionObject's user index, so a Bullet object leads back to our entry.
constexpr int kColliderTag = 0x53430001;
constexpr int kBodyTag = 0x53430002;

struct BodyEntry;
class WorldImpl;

// A pose in the world: position, rotation and the object's scale.
struct Pose {
  glm::vec3 position{0.f};
  glm::quat rotation{1.f, 0.f, 0.f, 0.f};
  glm::vec3 scale{1.f};
  bool operator==(const Pose&) const = default;
};

struct ColliderEntry {
  WorldImpl* world = nullptr;
  Collider* collider = nullptr;
  std::uint32_t id = 0;      // new each time the collider joins the world
  BodyEntry* body = nullptr; // the body it is part of or rides with
  int rawLayer = 0;          // the object's layer as last seen
  int layer = 0;             // the same, made valid
  bool trigger = false;
  float friction = 0.6f;
  Mobility mobility = Mobility::Static;
  ColliderShape shapeDesc;   // as it was built
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btStridingMeshInterface> meshData;  // triangles a mesh shape points into
  // A collider with its own Bullet object (static, trigger, mesh, character mover)...
  std::unique_ptr<btCollisionObject> object;
  std::size_t followerSlot = 0;  // index in the world's followers
  // ... or a child of its body's compound shape.
  int childIndex = -1;
  std::size_t slot = 0;          // index in the world's colliders
  Pose synced;  // the shape's world pose (own object) or pose in the body object's frame (child)
  TransformStamp syncedStamp;  // own object: its object's transforms at the last sync
  float volume = 0.f;
  glm::vec3 inertiaPerKg{0.f};
};

struct BodyEntry {
  WorldImpl* world = nullptr;
  RigidBody* body = nullptr;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> rb;
  std::vector<ColliderEntry*> children;   // compound child i is children[i]
  std::vector<ColliderEntry*> riders;     // own-object colliders that ride with the body
  std::vector<WheelCollider*> wheels;
  std::size_t slot = 0;  // index in the world's bodies
  int rawLayer = 0;
  int layer = 0;
  bool wasActive = false;
  bool inBullet = false;
  bool leaving = false;  // being taken out: its colliders are moving elsewhere
  glm::vec3 com{0.f};    // centre of mass in the object's local axes
  Pose written;          // the object's pose as the world last saw or wrote it
  TransformStamp writtenStamp;  // and its transforms then
  // Velocities just before the step, for the impact speed of new contacts.
  glm::vec3 preLinear{0.f};
  glm::vec3 preAngular{0.f};
  glm::vec3 preCom{0.f};
};

inline ColliderEntry* colliderEntryOf(const btCollisionObject* o) {
  return o && o->getUserIndex() == kColliderTag ? static_cast<ColliderEntry*>(o->getUserPointer()) : nullptr;
}
inline BodyEntry* bodyEntryOf(const btCollisionObject* o) {
  return o && o->getUserIndex() == kBodyTag ? static_cast<BodyEntry*>(o->getUserPointer()) : nullptr;
}
// The collider a contact or hit names: for a body, `childIndex` picks the compound child.
inline ColliderEntry* resolveCollider(const btCollisionObject* o, int childIndex) {
  if (ColliderEntry* e = colliderEntryOf(o)) return e;
  if (BodyEntry* b = bodyEntryOf(o))
    if (childIndex >= 0 && std::size_t(childIndex) < b->children.size()) return b->children[std::size_t(childIndex)];
  return nullptr;
}

}  // namespace engine::physics_detail
