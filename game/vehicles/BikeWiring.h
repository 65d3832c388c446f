#pragma once

#include <string>
#include <vector>

#include "game/vehicles/WheelSetting.h"

namespace engine {
class Light;
class ParticleEmitter;
class SoundSource;
class Transform;
}  // namespace engine

namespace game {

// The parts of a motorbike's scene content its controller drives. Everything here is
// required content of every bike except where a field says it is optional.

// The visible wheels (which spin) and their axle nodes (which move with the suspension).
struct ConnectWheel {
  engine::Transform* wheelFront = nullptr;
  engine::Transform* wheelBack = nullptr;
  engine::Transform* AxleFront = nullptr;
  engine::Transform* AxleBack = nullptr;
};

struct BikeWheels {
  ConnectWheel wheels;
  WheelSetting setting;
};

struct BikeLights {
  std::vector<engine::Light*> brakeLights;
};

// The engine layers are expected to be playing in a loop from the bike's creation; the
// controller only sets their volumes and pitches.
struct BikeSounds {
  engine::SoundSource* IdleEngine = nullptr;
  engine::SoundSource* LowEngine = nullptr;
  engine::SoundSource* HighEngine = nullptr;
  engine::SoundSource* lowCrash = nullptr;    // any collision
  engine::SoundSource* nitro = nullptr;       // boost
  engine::SoundSource* switchGear = nullptr;  // each accepted gear change
};

struct BikeParticles {
  // Resource path of the template made once per wheel on its first ground contact (an
  // object carrying a particle emitter); optional: empty makes no wheel particles or
  // surface sounds.
  std::string brakeParticlePrefab;
  engine::ParticleEmitter* shiftParticle1 = nullptr;  // boost exhausts
  engine::ParticleEmitter* shiftParticle2 = nullptr;
};

}  // namespace game
