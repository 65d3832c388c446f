#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "game/common/EnumNames.h"
#include "game/level/BotRoute.h"
#include "game/level/CoursePiece.h"

namespace game {

// The light of a course (the sun itself is a light piece).
enum class CourseLight : int { noon, evening, overcast };
template <>
struct EnumNames<CourseLight> {
  static constexpr std::array<std::string_view, 3> names{"noon", "evening", "overcast"};
};

struct CourseEnvironment {
  CourseLight light = CourseLight::noon;
  float fogStart = 60.f;  // metres from the camera
  float fogEnd = 400.f;
};

// One level's course as its file (content/courses/<level>.json) gives it:
//   "name":        what the course is called (optional)
//   "reward":      the cash the level pays when completed
//   "stars":       how many stars it holds (checked against its star pieces)
//   "targetCount": where the target counter starts (optional, 0; -N needs N target hits)
//   "spawn":       {"position": [x, y, z], "rotation": [x, y, z], "onFoot": false}
//                  where the vehicle's root (or the rider on foot) starts
//   "environment": {"light": "noon"|"evening"|"overcast", "fogStart": m, "fogEnd": m}
//   "pieces":      a list of pieces, each
//       {"kind": one of PieceKind's names, "name", "tag", "position", "rotation" (Euler
//        degrees), "size", "material", "body": {"type": "static"|"kinematic"|"dynamic",
//        "mass", "gravity", "drag"}, "trigger": {"offset", "size"}, "settings": {...},
//        "props": {"<prop component>": {...}}, "repeat": [{"count": n, "offset": [x, y, z]}]}
//       of which only "kind" is needed; "repeat" lays out copies, each moved by the offset
//       from the one before (two entries make a grid).
//   "bot":         the bot rider's line through the course (game/level/BotRoute.h; optional)
// Every problem is reported naming the file and the field ("7.json: pieces[3].size: needs
// 3 numbers, has 2"). A piece that cannot be placed (no kind or an unknown one, a bad
// position, rotation, size or repeat) is skipped; a bad field that has a default costs that
// field. A file that cannot be read, is not JSON, or has no spawn or no list of pieces
// refuses the level: the error value names the file and what is wrong.
struct CourseFile {
  static constexpr std::string_view kFolder = "courses";
  // Limits against a file that asks for absurd numbers of objects.
  static constexpr int kMaxPieces = 20000;

  std::string file;  // as the reports name it
  std::string name;
  int reward = 0;
  int stars = 0;
  int targetCount = 0;
  CoursePose spawn;
  bool spawnOnFoot = false;
  CourseEnvironment environment;
  std::vector<CoursePiece> pieces;  // repeated pieces laid out, in file order
  BotRoute bot;                     // no waypoints when the file gives none

  // content/courses/<level>.json
  static std::string pathOf(int level);
  static engine::Result<CourseFile> load(const std::string& path);
  static engine::Result<CourseFile> parse(std::string_view text, const std::string& file);

 private:
  static engine::Result<CourseFile> read(const engine::Result<nlohmann::json>& content, const std::string& file);
};

}  // namespace game
