#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace game {

// The controls of the ridden vehicle in one physics step, as its controller reads them: a
// motorbike's pedals (accelFwd, accelBack), steering, handbrake and boost; a car's gas,
// brake, steering, handbrake and boost.
struct TapeStep {
  float forward = 0.f;
  float back = 0.f;
  float steer = 0.f;
  float handbrake = 0.f;
  bool boost = false;
  bool operator==(const TapeStep&) const = default;
};

// A recorded level run (`stuntrider --record FILE`), to be played back (`--replay FILE`):
// what was played (level, vehicle, course file, seed, frame time), fingerprints of the
// course file and of the vehicle's tuning file, the vehicle's controls in every physics
// step from the vehicle's start, and how the run ended (seconds, stars, the world hash).
// A JSON file; the numbers are written so that they read back to the bit.
struct ReplayFile {
  int level = 1;
  std::string vehicle;
  std::string course;  // the course file, as the content folder names it ("courses/1.json")
  std::uint64_t courseHash = 0;
  std::uint64_t tuningHash = 0;
  std::uint64_t seed = 0;
  float frameTime = 0.02f;
  std::vector<TapeStep> steps;
  // How the recorded run ended.
  double seconds = 0;
  int stars = 0;
  int crashes = 0;
  std::uint64_t worldHash = 0;

  engine::Result<bool> save(const std::string& path) const;
  static engine::Result<ReplayFile> load(const std::string& path);

  // The fingerprint of a content file ("courses/1.json"); 0 when it cannot be read.
  static std::uint64_t hashOf(const std::string& contentFile);
  // The tuning file of a vehicle ("vehicles/Bike2.json").
  static std::string tuningOf(const std::string& vehicle);
  // Why this run cannot be played back against the content as it is now (an edited course
  // or tuning), or nothing.
  std::string whyNotPlayable() const;
};

}  // namespace game
