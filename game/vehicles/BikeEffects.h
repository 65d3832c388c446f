#pragma once

#include <string_view>
#include <vector>

#include "game/vehicles/BikeWiring.h"
#include "game/vehicles/HitGround.h"

namespace game {

// A wheel's particle object, as the surface effects use it: its emitter (from the
// particle template) and the sound source the controller gives it.
struct WheelParticle {
  engine::ParticleEmitter* emitter = nullptr;
  engine::SoundSource* sound = nullptr;
  bool exists() const { return emitter != nullptr; }
};

// What the surface effects read of one wheel touching the ground.
struct WheelOnGround {
  std::string_view groundTag;  // tag of the collider under the wheel
  float sidewaysSlip = 0.f;
  bool rear = false;
};

// What the motorbike shows and plays of its drive: brake lights, the boost sound and
// exhausts, particles and sounds under the wheels by ground surface, the three engine
// layers, the gear-change and crash sounds. The controller calls these from its physics
// step (dt is the step) at fixed points; they read its state and never change the drive.
// Speeds are the bike's `speed` unit. Lerps here move per step, not per second.
class BikeEffects {
 public:
  // Brake lights head for intensity 8 while the back pedal is pressed or the bike stands
  // (speed < 1), else for 0, by a tenth of the gap each step.
  static void brakeLights(const BikeLights& lights, float accel, float speed);

  // Once per wheel pass, after the boost reserve is updated.
  static void boost(const BikeSounds& sounds, const BikeParticles& particles, bool shifting, float powerShift, float dt);

  // A wheel touching the ground: clip and colour from the first-to-last matching surface
  // entry; particles and sound by how loose the ground is and whether the wheel slides.
  static void surface(const WheelParticle& particle, const std::vector<HitGround>& surfaces, const WheelOnGround& wheel,
                      bool brake, float accel, float speed, float dt);
  // A wheel in the air (or the front wheel in a wheelie): its particles stop, its sound
  // is left alone.
  static void stopParticles(const WheelParticle& particle);

  // End of every physics step: the pitch follows the rpm between idle and the up-shift
  // rpm, and the layers cross-fade by gear, rising rpm and recent gear changes.
  struct EngineState {
    float& Pitch;
    float& PitchDelay;
    float& shiftTime;
  };
  static void engineSound(const BikeSounds& sounds, EngineState state, float motorRPM, float idleRPM, float shiftUpRPM,
                          int currentGear, float accel);

  static void gearChange(const BikeSounds& sounds);
  static void collision(const BikeSounds& sounds);

  static constexpr float kBrakeLightOn = 8.f;
  static constexpr float kBoostEmission = 50.f;  // particles a second from each exhaust
};

}  // namespace game
