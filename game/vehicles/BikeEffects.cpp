/*
 * Turns the drive's numbers into light, particle and sound changes, mostly by easing a value a
 * little per call, so the result depends on being called every step. Lights, exhausts and sounds
 * left unwired are skipped. What must last between calls lives in the engine objects themselves
 * and in the pitch and shift timer that the controller passes by reference.
 */
#include "game/vehicles/BikeEffects.h"

#include <cmath>

#include "engine/audio/SoundSource.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleEmitter.h"
#include "game/common/MathHelpers.h"

namespace game {

namespace {

void startIfSilent(engine::SoundSource& sound) {
  if (!sound.isPlaying()) sound.play();
}

void fadeTo(engine::SoundSource* sound, float target, float t) {
  if (sound) sound->setVolume(lerp(sound->volume(), target, t));
}

}  // namespace

void BikeEffects::brakeLights(const BikeLights& lights, float accel, float speed) {
  // A light at 0 heading for 8 reaches 0.8 after one step and 1.52 after two.
  const float target = accel < 0.f || speed < 1.f ? kBrakeLightOn : 0.f;
  for (engine::Light* light : lights.brakeLights)
    if (light) light->intensity = lerp(light->intensity, target, 0.1f);
}

void BikeEffects::boost(const BikeSounds& sounds, const BikeParticles& particles, bool shifting, float powerShift,
                        float dt) {
  engine::SoundSource* nitro = sounds.nitro;
  float rateTarget = 0.f;
  if (shifting) {
    if (nitro) {
      nitro->setVolume(lerp(nitro->volume(), 1.f, dt * 10.f));
      startIfSilent(*nitro);
    }
    // An empty reserve fades the exhausts even while shifting is still true.
    rateTarget = powerShift > 0.f ? kBoostEmission : 0.f;
  } else if (nitro) {
    nitro->setVolume(stepToward(nitro->volume(), 0.f, dt * 2.f));
    // A fixed step can land on 0, which a lerp would only approach, so this test can stop the
    // source.
    if (nitro->volume() == 0.f) nitro->stop();
  }
  for (engine::ParticleEmitter* exhaust : {particles.shiftParticle1, particles.shiftParticle2})
    if (exhaust) exhaust->rate = lerp(exhaust->rate, rateTarget, dt * 10.f);
}

void BikeEffects::surface(const WheelParticle& particle, const std::vector<HitGround>& surfaces,
                          const WheelOnGround& wheel, bool brake, float accel, float speed, float dt) {
  if (!particle.exists()) return;
  engine::ParticleEmitter& emitter = *particle.emitter;
  engine::SoundSource& sound = *particle.sound;
  const float slip = std::fabs(wheel.sidewaysSlip);
  bool loose = false;
  for (const HitGround& entry : surfaces) {
    if (entry.tag != wheel.groundTag) continue;
    loose = entry.grounded;  // a later match overrides an earlier one
    if ((brake || slip > 0.5f) && speed > 1.f)
      sound.setClip(entry.brakeSound);
    else if (sound.clip() != entry.groundSound && !sound.isPlaying())
      sound.setClip(entry.groundSound);
    emitter.startColor = entry.brakeColor;
  }
  // Loose ground throws particles from rolling alone; with the handbrake held, the skid test below
  // decides instead.
  if (loose && speed > 5.f && !brake) {
    emitter.emitting = true;
    sound.setVolume(0.5f);
    startIfSilent(sound);
    return;
  }
  // The clip above switches to braking at 0.5; the particles start only at 0.6.
  const bool skidding = brake || slip > 0.6f;
  if (speed > 1.f && skidding) {
    // A sliding front wheel without the back pedal keeps its particles and sound as they were,
    // since the return below skips the fade.
    if (accel < 0.f || wheel.rear) {
      startIfSilent(sound);
      emitter.emitting = true;
      sound.setVolume(clamp01(speed / 60.f));
    }
    return;
  }
  emitter.emitting = false;
  sound.setVolume(lerp(sound.volume(), 0.f, dt * 10.f));
}

void BikeEffects::stopParticles(const WheelParticle& particle) {
  if (particle.exists()) particle.emitter->emitting = false;
}

void BikeEffects::engineSound(const BikeSounds& sounds, EngineState state, float motorRPM, float idleRPM,
                              float shiftUpRPM, int currentGear, float accel) {
  // With idle at 1000 and the up-shift at 5000, 3000 rpm gives 0.5 + 1.2 = 1.7. The two settings
  // must differ, as their difference is the divisor.
  state.Pitch = clamp((motorRPM - idleRPM) / (shiftUpRPM - idleRPM) + 1.2f, 1.f, 10.f);
  state.shiftTime = stepToward(state.shiftTime, 0.f, 0.1f);
  // Gear 0, or a pitch at its floor of 1, goes to the idle mix below and leaves PitchDelay at its
  // old value.
  if (state.Pitch != 1.f && currentGear != 0) {
    fadeTo(sounds.IdleEngine, 1.8f - state.Pitch, 0.1f);
    // Rising (or held open) and not just after a gear change: the high layer sings.
    const bool pulling = (state.Pitch > state.PitchDelay || accel > 0.f) && state.shiftTime == 0.f;
    fadeTo(sounds.LowEngine, pulling ? 0.f : 1.f, 0.2f);
    fadeTo(sounds.HighEngine, pulling ? 1.f : 0.f, 0.2f);
    for (engine::SoundSource* layer : {sounds.HighEngine, sounds.LowEngine})
      if (layer) layer->setPitch(state.Pitch);
    state.PitchDelay = state.Pitch;
    return;
  }
  fadeTo(sounds.IdleEngine, 1.f, 0.1f);
  fadeTo(sounds.LowEngine, 0.5f, 0.1f);
  fadeTo(sounds.HighEngine, 0.f, 0.1f);
}

void BikeEffects::gearChange(const BikeSounds& sounds) {
  if (sounds.switchGear) sounds.switchGear->play();
}

void BikeEffects::collision(const BikeSounds& sounds) {
  if (sounds.lowCrash) sounds.lowCrash->play();
}

}  // namespace game
