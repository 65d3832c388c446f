/*
 * Feeds the raw bits of each body's pose and velocities into one running hash, so the order of the
 * bodies counts as well as their values.
 */
#include "game/level/WorldHash.h"

#include <cstdio>
#include <cstring>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneRuntime.h"
#include "game/level/ContentHash.h"

namespace game {

namespace {

template <class V>
void add(ContentHash& h, const V& v) {
  for (int i = 0; i < V::length(); ++i) {
    std::uint32_t bits = 0;
    // Bits are compared, not values: 0.0 and -0.0 are equal as numbers but hash differently.
    std::memcpy(&bits, &v[i], sizeof bits);
    h.add(&bits, sizeof bits);
  }
}

}  // namespace

std::uint64_t WorldHash::of(const engine::SceneRuntime& runtime) {
  ContentHash h;
  for (const engine::RigidBody* body : runtime.findComponents<engine::RigidBody>(true)) {
    const engine::Transform& t = body->transform();
    add(h, t.position());
    add(h, t.rotation());
    add(h, body->velocity());
    add(h, body->angularVelocity());
  }
  return h.value();
}

std::string WorldHash::hex(std::uint64_t hash) {
  // Sixteen digits and the closing null; 255 becomes "00000000000000ff".
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

}  // namespace game
