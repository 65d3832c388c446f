/*
 * Turns the "bot" record of a course file into a BotRoute. BotRoute::read takes the fields of the
 * record itself, then passes each entry of "waypoints" to readWaypoint, which gives back a point
 * or nothing. Fields that are absent or fail their check keep the defaults set in the structs, so
 * a route always comes back, if need be without waypoints.
 */
#include "game/level/BotRoute.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "game/common/ContentFields.h"
#include "game/level/CourseFields.h"

namespace game {

namespace {

constexpr float kMaxSpeed = 400.f;  // km/h: faster than any vehicle of the showroom

std::optional<BotWaypoint> readWaypoint(ContentFields& list, const nlohmann::json& item, const std::string& at) {
  if (!item.is_object()) {
    list.error(at, "not an object; the waypoint is left out");
    return std::nullopt;
  }
  ContentFields w(item, list.file(), list.fieldPath(at), ContentFields::Missing::Allowed);
  BotWaypoint point;
  if (!item.contains("at")) w.error("at", "missing; the waypoint is left out");
  const bool placed = item.contains("at") && readVec3(w, "at", point.at);
  readChecked(w, "speed", point.speed, [](float s) { return s > 0.f && s <= kMaxSpeed; },
              "must be above 0 and at most 400 km/h");
  w.read("boost", point.boost);
  w.read("handbrake", point.handbrake);
  w.read("onFoot", point.onFoot);
  w.reportUnknownFields();
  // Decided only here, after the other fields were read, so their problems are reported even for a
  // waypoint that is dropped.
  if (!placed) return std::nullopt;
  return point;
}

}  // namespace

BotRoute BotRoute::read(ContentFields& course, const nlohmann::json& record) {
  BotRoute route;
  ContentFields f(record, course.file(), course.fieldPath("bot"), ContentFields::Missing::Allowed);
  f.read("vehicle", route.vehicle);
  readChecked(f, "seconds", route.seconds, [](float s) { return s > 0.f && s <= 3600.f; },
              "must be above 0 and at most 3600");
  // Reports use the index in the file, while the route closes up: with waypoints[1] of three bad,
  // the file's waypoints[2] becomes route.waypoints[1].
  if (const nlohmann::json* list = f.array("waypoints"))
    for (std::size_t i = 0; i < list->size(); ++i)
      if (auto point = readWaypoint(f, (*list)[i], "waypoints[" + std::to_string(i) + "]"))
        route.waypoints.push_back(*point);
  f.reportUnknownFields();
  return route;
}

}  // namespace game
