#pragma once

#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "game/level/CourseFile.h"

namespace game {

// Which course file a level plays: content/courses/<level>.json; a level that has no file
// of its own yet plays the demonstration course (content/courses/demo.json), said in the
// log when it is loaded. A run may name another course of that folder to play in its place
// (`stuntrider --level N --course NAME`).
struct LevelCourse {
  static constexpr std::string_view kDemonstration = "demo";

  // The course the level scene plays, whatever the level: empty for the level's own.
  static inline std::string chosen;

  // A course name is letters, digits, '-' and '_' (a file of the courses folder, never a
  // path); why not, or nothing when it is one.
  static std::string whyNotAName(std::string_view name);
  static std::string pathOfName(std::string_view name);
  // The file the level plays.
  static std::string pathFor(int level);
  // That file read (a stand-in for the level's own is logged).
  static engine::Result<CourseFile> load(int level);
};

}  // namespace game
