#pragma once

namespace racingbike {

// How the arcade motorbike rides; a bike's content file gives it over these defaults.
struct MotorbikeSetting {
  float maxSpeed = 140.f;        // km/h: no drive at or above it
  float driveTorque = 700.f;     // N·m on the rear wheel at full throttle
  float brakeTorque = 1400.f;    // N·m on each wheel at full brake
  float maxSteerAngle = 28.f;    // degrees of the front wheel at low speed
  float highSpeedSteerAngle = 5.f;  // degrees at the top speed
  float steerSpeed = 3.f;        // per second: how fast the steering follows the stick (0..1 of the lock)
  float maxLean = 35.f;          // degrees the visible body leans at full steering from 50 km/h on
  float wheelRadius = 0.32f;     // m
  float wheelMass = 15.f;        // kg
  float suspensionDistance = 0.18f;  // m
  float spring = 30000.f;        // N/m
  float damper = 3500.f;         // N·s/m
  float grip = 1.8f;             // tyre friction stiffness
};

}  // namespace racingbike
