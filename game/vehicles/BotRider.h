#pragma once

#include <cstddef>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "game/level/BotRoute.h"
#include "game/vehicles/BotControls.h"

namespace game {

class CheckVehilcestatusnow;

// The bot rider: a computer rider that rides the level's vehicle (the current record,
// PlayercontrolUI::_CheckVehilceref) along the course's waypoints with the controls a
// player has, passed through the control bridges (BotControls). Each physics step, before
// the vehicle's own, it heads for a point a little ahead on its line, opens or closes the
// throttle, brakes, boosts and pulls the handbrake as the waypoint it rides to asks.
// Switched off (disabled or hidden) it lets go of every control; switched on again it
// rides on from where the vehicle stands. Only what it does is its own: the vehicle, the
// triggers and the level run as they do for a player.
class BotRider : public engine::Component {
 public:
  std::vector<BotWaypoint> waypoints;

  // The waypoint it rides to now (waypoints.size() once past the last).
  std::size_t nextWaypoint() const { return next_; }
  const BotInputs& inputs() const { return inputs_; }

  void onPhysicsStep() override;
  void onHidden() override;

  // The inputs for a vehicle at `position`, heading along `forward`, at `speedKmh` along
  // its nose, riding towards waypoint `next` after leaving `from`.
  static BotInputs steerTowards(const std::vector<BotWaypoint>& route, std::size_t next, const glm::vec3& from,
                                const glm::vec3& position, const glm::vec3& forward, float speedKmh, float yawRate);

 private:
  // Moves next_ past the waypoints the vehicle has reached or gone by.
  void advance(const glm::vec3& position);

  BotControls controls_;
  BotInputs inputs_;
  std::size_t next_ = 0;
  glm::vec3 from_{0.f};  // where the leg to next_ began
  bool started_ = false;
};

}  // namespace game
