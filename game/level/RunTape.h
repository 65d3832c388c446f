#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/Component.h"
#include "game/level/ReplayFile.h"

namespace game {

class CheckVehilcestatusnow;

// Records the ridden vehicle's controls in every physics step, or plays recorded ones back
// into it. It steps before the vehicle (it is made with the level, the vehicle later) and
// after the bot rider, so what it records is what the vehicle's controller reads in that
// step, whoever set it (a finger, a key, the bot), and what it plays back is read the
// same way. Steps count from the first one with a vehicle.
class RunTape : public engine::Component {
 public:
  enum class Mode { off, record, replay };
  Mode mode = Mode::off;
  std::vector<TapeStep> steps;  // recorded so far, or to be played

  std::size_t position() const { return next_; }

  void onPhysicsStep() override;

  static TapeStep read(const CheckVehilcestatusnow& vehicle);
  static void write(CheckVehilcestatusnow& vehicle, const TapeStep& step);

 private:
  std::size_t next_ = 0;
};

}  // namespace game
