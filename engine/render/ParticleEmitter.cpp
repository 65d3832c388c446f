#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {
constexpr float kGravity = 9.81f;
}

void ParticleEmitter::onCreated() {
  // Its own random source, seeded from the object: particles never take numbers from
  // the game's, so a run's game randomness is the same with or without effects.
  random_.reseed(0x9E37u ^ object().id());
}

void ParticleEmitter::onShown() {
  if (burstOnShown > 0) emit(burstOnShown);
}

void ParticleEmitter::onHidden() {
  particles_.clear();
  pending_ = 0.f;
}

void ParticleEmitter::onFrame() { simulate(time().deltaTime()); }

void ParticleEmitter::emit(int count) {
  for (int i = 0; i < count; ++i) spawn();
}

void ParticleEmitter::spawn() {
  if (int(particles_.size()) >= maxParticles || startLifetime <= 0.f) return;
  const Transform& t = transform();
  // A direction inside the cone about the object's up axis.
  const float off = glm::radians(spreadAngle) * std::sqrt(random_.value());
  const float around = random_.range(0.f, 6.2831853f);
  const glm::vec3 local(std::sin(off) * std::cos(around), std::cos(off), std::sin(off) * std::sin(around));
  const glm::vec3 dir = glm::normalize(t.transformDirection(local));
  particles_.push_back({t.position(), dir * startSpeed, startColor, 0.f, startLifetime, startSize});
}

void ParticleEmitter::simulate(float dt) {
  if (dt <= 0.f) return;
  const glm::vec3 fall(0.f, -kGravity * gravity, 0.f);
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity += fall * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!emitting || rate <= 0.f) {
    pending_ = 0.f;
    return;
  }
  pending_ += rate * dt;
  const int due = int(pending_);
  pending_ -= float(due);
  emit(due);
}

}  // namespace engine
