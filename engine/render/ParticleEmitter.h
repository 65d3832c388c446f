#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Component.h"

namespace engine {

// Sprays small camera-facing sprites (dust, smoke, sparks) from its object. Particles are
// simulated on the CPU each frame in game time, in world space, with or without a
// renderer, so game code and tests can count them. While `emitting` is on it makes
// `rate` particles a second; each starts with the emitter's current `startColor`, lives
// `startLifetime` seconds, fades out and grows by `growth` over its life. Switching
// emission off lets the particles in the air finish.
class ParticleEmitter : public Component {
 public:
  struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    glm::vec4 color;
    float age;
    float lifetime;
    float size;
  };

  bool emitting = true;
  float rate = 10.f;               // particles per second
  glm::vec4 startColor{1.f};
  float startLifetime = 1.5f;      // seconds
  float startSize = 0.3f;          // metres
  float startSpeed = 2.f;          // metres per second, along the object's up axis
  float spreadAngle = 25.f;        // degrees off that axis
  float gravity = 0.f;             // 1 falls as a stone does; negative rises
  float growth = 1.f;              // size at the end of life / start size
  int maxParticles = 500;
  int burstOnShown = 0;            // particles sent at once each time it is shown

  // Sends `count` particles now (emission on or off).
  void emit(int count);
  void clear() { particles_.clear(); }
  int particleCount() const { return int(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  // Moves the particles on by `dt` seconds and makes the new ones (the frame hook calls
  // it with the frame's game time).
  void simulate(float dt);

  void onCreated() override;
  void onShown() override;
  void onHidden() override;
  void onFrame() override;

 private:
  void spawn();

  std::vector<Particle> particles_;
  float pending_ = 0.f;  // fraction of a particle owed by the rate
  Random random_;
};

}  // namespace engine
