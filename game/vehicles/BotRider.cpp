#include "game/vehicles/BotRider.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "game/level/PlayercontrolUI.h"
#include "game/vehicles/CheckVehilcestatusnow.h"

namespace game {

namespace {

constexpr float kReach = 2.5f;         // m: a waypoint this near (level distance) is reached
constexpr float kMinLookAhead = 4.f;   // m
constexpr float kLookAheadTime = 0.45f;  // s of travel the aim point lies ahead
constexpr float kSteerGain = 2.6f;     // full lock at about 22 degrees off the line
constexpr float kSteerDamping = 0.35f;  // per radian a second of turning

glm::vec3 level(glm::vec3 v) {
  v.y = 0.f;
  return v;
}

// Right of `forward` is positive (the world's x to the right of z).
float signedAngle(const glm::vec3& forward, const glm::vec3& to) {
  return std::atan2(forward.z * to.x - forward.x * to.z, forward.x * to.x + forward.z * to.z);
}

// A point `ahead` metres along the line from `position`'s waypoint on, for the steering.
glm::vec3 aimPoint(const std::vector<BotWaypoint>& route, std::size_t next, const glm::vec3& position, float ahead) {
  glm::vec3 aim = level(route[next].at);
  float left = ahead - glm::length(aim - level(position));
  for (std::size_t i = next + 1; i < route.size() && left > 0.f; ++i) {
    const glm::vec3 leg = level(route[i].at) - aim;
    const float length = glm::length(leg);
    if (length < 1e-3f) continue;
    if (length >= left) return aim + leg * (left / length);
    aim += leg;
    left -= length;
  }
  return aim;
}

}  // namespace

BotInputs BotRider::steerTowards(const std::vector<BotWaypoint>& route, std::size_t next, const glm::vec3& from,
                                 const glm::vec3& position, const glm::vec3& forward, float speedKmh, float yawRate) {
  BotInputs in;
  if (next >= route.size()) {  // past the line: stop
    in.back = speedKmh > 3.f ? 1.f : 0.f;
    return in;
  }
  (void)from;
  const BotWaypoint& to = route[next];
  const float ahead = std::max(kMinLookAhead, std::abs(speedKmh) / 3.6f * kLookAheadTime);
  const glm::vec3 aim = aimPoint(route, next, position, ahead) - level(position);
  const float off = signedAngle(level(forward), aim);
  in.steer = std::clamp(kSteerGain * off - kSteerDamping * yawRate, -1.f, 1.f);

  const float error = to.speed - speedKmh;
  if (error > 0.f)
    in.forward = std::clamp(0.35f + error / 12.f, 0.f, 1.f);
  else if (error < -8.f)
    in.back = std::clamp(-error / 25.f, 0.3f, 1.f);
  else
    in.forward = std::clamp(0.35f + error / 24.f, 0.f, 1.f);
  in.boost = to.boost;
  in.handbrake = to.handbrake;
  return in;
}

void BotRider::advance(const glm::vec3& position) {
  while (next_ < waypoints.size()) {
    const glm::vec3 at = level(waypoints[next_].at);
    const glm::vec3 leg = at - level(from_);
    const bool near = glm::length(at - level(position)) < kReach;
    const bool past = glm::length(leg) > 1e-3f && glm::dot(level(position) - at, leg) > 0.f;
    if (!near && !past) return;
    from_ = waypoints[next_].at;
    ++next_;
  }
}

void BotRider::onPhysicsStep() {
  CheckVehilcestatusnow* vehicle = PlayercontrolUI::_CheckVehilceref.get();
  if (!vehicle) return;
  engine::Transform& t = vehicle->transform();
  const engine::RigidBody* body = vehicle->object().get<engine::RigidBody>();
  const glm::vec3 position = t.position();
  if (!started_) {
    from_ = position;
    started_ = true;
  }
  advance(position);
  const glm::vec3 forward = t.forward();
  const glm::vec3 velocity = body ? body->velocity() : glm::vec3(0.f);
  const float yawRate = body ? body->angularVelocity().y : 0.f;
  inputs_ = steerTowards(waypoints, next_, from_, position, forward, glm::dot(velocity, forward) * 3.6f, yawRate);
  controls_.apply(*vehicle, inputs_);
}

void BotRider::onHidden() {
  if (CheckVehilcestatusnow* vehicle = PlayercontrolUI::_CheckVehilceref.get()) controls_.release(*vehicle);
  inputs_ = {};
  started_ = false;  // riding on from wherever the vehicle then stands
}

}  // namespace game
