#pragma once

#include "engine/scene/Component.h"

namespace game {

// A prop sliding to and fro along its local x (a sliding block, a moving barrier). From its
// first frame it waits `delayTime` seconds, then moves from where it stood to 13 m further
// along x in `speed` seconds (linear), back again in `speed` seconds, and so on forever;
// each leg starts `speed` seconds after the one before. Only x moves, so y and z stay free
// for anything else. The legs are a tween in game time: they stand still at time scale 0.
class MoveObject : public engine::Component {
 public:
  static constexpr float kTravel = 13.f;  // metres along local x

  float speed = 0.f;      // seconds per leg (0: it jumps to the far end and stays)
  float delayTime = 0.f;  // seconds before the first leg

  void onFirstRun() override;
};

}  // namespace game
