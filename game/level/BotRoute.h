#pragma once

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace game {

class ContentFields;

// One point of the bot rider's line through a course: where to head, how fast to arrive,
// and which of the player's other controls to hold on the way there.
struct BotWaypoint {
  glm::vec3 at{0.f};
  float speed = 60.f;      // km/h wanted on the way to this point
  bool boost = false;      // hold boost on the way
  bool handbrake = false;  // hold the handbrake on the way
  bool onFoot = false;     // walk there (the course starts on foot); then get on what is near
};

// The bot rider's line through a course, as its file gives it ("bot" of
// content/courses/<level>.json):
//   "vehicle":   the vehicle the line is ridden with (a name of content/vehicles.json)
//   "seconds":   how long the line may take to the finish, in game seconds
//   "waypoints": [{"at": [x, y, z], "speed": km/h, "boost": false, "handbrake": false,
//                  "onFoot": false}, ...], in riding order from the spawn
// Every problem names the file and the field and costs that field (a waypoint without a
// good "at" is left out).
struct BotRoute {
  std::string vehicle = "Bike2";
  float seconds = 120.f;
  std::vector<BotWaypoint> waypoints;

  static BotRoute read(ContentFields& course, const nlohmann::json& record);
};

}  // namespace game
