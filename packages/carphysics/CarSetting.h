#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "packages/carphysics/TorqueCurve.h"

namespace carphysics {

// Which wheels the engine drives.
enum class DriveWheels { Front, Rear, All };

// The engine and its gearbox.
struct EngineSetting {
  // Engine torque (N·m) by engine rpm; read between the points, flat beyond the ends.
  TorqueCurve torqueCurve{{{1000.f, 160.f}, {3500.f, 220.f}, {5500.f, 200.f}, {7000.f, 150.f}}};
  float idleRPM = 900.f;   // rpm the engine never falls below
  float maxRPM = 7000.f;   // rev limiter: no torque at or above it
  // Forward gear ratios, first gear first; the reverse ratio and the final drive.
  std::vector<float> gears{3.4f, 2.1f, 1.5f, 1.15f, 0.92f};
  float reverseGear = 3.2f;
  float finalDrive = 3.9f;
  float shiftUpRPM = 6300.f;    // automatic up-shift at or above this
  float shiftDownRPM = 3000.f;  // automatic down-shift below this (from second gear up)
  float shiftTime = 0.25f;      // s without drive while a gear changes
  float drivetrainEfficiency = 0.85f;  // share of the engine torque that reaches the wheels
  DriveWheels drive = DriveWheels::Rear;
  // Drive torque is cut while a driven wheel spins faster over the ground than this
  // forward slip (the wheel collider's slip; 0 switches traction control off).
  float tractionSlip = 0.25f;
};

// Top speed and boost.
struct SpeedSetting {
  float maxspeed = 180.f;     // km/h: no drive torque at or above it (damage lowers it)
  float reverseSpeed = 30.f;  // km/h in reverse
  float boostTorque = 1.6f;   // drive torque factor while boosting
  float boostSpeed = 25.f;    // km/h added to the top speed while boosting
  float boostSeconds = 4.f;   // a full boost reserve lasts this long
  float boostRefill = 0.25f;  // reserve regained per second, as a share of a full one
  // Air resistance: a force of this times the speed squared (N per (m/s)²) against the
  // motion, and downforce of this times the speed squared pressing the car down.
  float dragCoefficient = 0.4f;
  float downforce = 1.5f;
};

struct SteeringSetting {
  float maxSteerAngle = 32.f;        // degrees of the front wheels at low speed
  float highSpeedSteerAngle = 9.f;   // degrees at `highSpeed` and above
  float highSpeed = 140.f;           // km/h
  float steerSpeed = 160.f;          // degrees per second the wheels turn toward the input
};

struct BrakeSetting {
  float brakeTorque = 2600.f;     // N·m on each wheel at full brake
  float frontShare = 0.6f;        // share of the brake on the front wheels (0..1)
  float handbrakeTorque = 4000.f; // N·m on each rear wheel
  // While the handbrake is held the rear tyres' sideways grip is multiplied by this.
  float handbrakeGrip = 0.45f;
  // A braked wheel that slips backwards past this (the wheel collider's slip) has its
  // brake eased so it keeps turning (0 switches the anti-lock off).
  float antiLockSlip = 0.3f;
  float rollingBrake = 40.f;  // N·m on each wheel with no pedal held (engine braking)
};

// The four wheel colliders.
struct CarWheelSetting {
  float radius = 0.34f;             // m
  float mass = 20.f;                // kg
  float suspensionDistance = 0.2f;  // travel, m
  float spring = 35000.f;           // N/m
  float damper = 4000.f;            // N·s/m
  float targetPosition = 0.5f;      // rest point of the travel (0 extended .. 1 compressed)
  float forwardGrip = 1.6f;         // friction stiffness along the rolling direction
  float sidewaysGrip = 1.5f;        // friction stiffness across it
  float rearGrip = 1.f;             // the rear tyres' grip as a share of the front's
};

// How hits dent the body and slow the car.
struct DamageSetting {
  // A hit dents the body when the cars speed into what it hit (along the contact
  // normal) is at least this, m/s; only those hits are reported.
  float minImpactSpeed = 2.5f;
  float dentRadius = 0.7f;     // m around the contact point that gives way
  float dentPerSpeed = 0.025f; // m of dent per m/s of impact speed
  float maxDent = 0.35f;       // m that any point of the body may be pushed in, all hits together
  // Each hit takes this share of the undamaged top speed times its impact value, down
  // to `minTopSpeedShare` of it.
  float topSpeedLoss = 0.04f;
  float minTopSpeedShare = 0.5f;
};

// Everything a car controller is tuned with; a car's content file gives it over these
// defaults. The rigid body's mass is the body's own setting.
struct CarSetting {
  EngineSetting engine;
  SpeedSetting speed;
  SteeringSetting steering;
  BrakeSetting brakes;
  CarWheelSetting wheels;
  DamageSetting damage;
  // Centre of mass in the car's local axes (m); low, so the car does not roll over easily.
  glm::vec3 centerOfMass{0.f, -0.1f, 0.f};
};

}  // namespace carphysics
