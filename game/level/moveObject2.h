#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace game {

// A moving platform, started by the vehicle driving onto its "MovingObj" volume.
//
// Public operation, called by the course triggers:
//   move1()  starts the platform's chain: it moves (local) to `TargetPos` in `speed` s
//            (linear); `speed` + `waitTime` s later it moves back to where it stood when
//            first run the same way; `speed` + `waitTime` s after that it sets off again,
//            forever. While the chain runs, a further move1() starts nothing (a second
//            chain would pull the platform two ways at once and shorten its waits).
// The chain is delayed calls and tweens in game time: it stands still at time scale 0.
class moveObject2 : public engine::Component {
 public:
  glm::vec3 TargetPos{0.f};  // local position of the far end
  float speed = 0.f;         // seconds per leg
  float waitTime = 0.f;      // seconds it rests at each end

  void move1();
  // Whether the chain runs: a leg or a rest is under way.
  bool chainRunning() const;

  void onFirstRun() override;

 private:
  void rememberHome();
  void moveOut();   // the chain's move1
  void moveBack();  // the chain's move2

  glm::vec3 home_{0.f};
  bool homeKnown_ = false;
};

}  // namespace game
