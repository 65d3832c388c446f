/*
 * Decides which course file a level plays and loads it. A course chosen by name comes first, then
 * the level's own file if it exists, then the demonstration course.
 */
#include "game/level/LevelCourse.h"

#include <cctype>
#include <filesystem>

#include "engine/core/Log.h"
#include "game/common/ContentFolder.h"

namespace game {

std::string LevelCourse::whyNotAName(std::string_view name) {
  if (name.empty()) return "an empty name is no course";
  // isalnum() is undefined for negative values other than EOF, which a plain char can hold, hence
  // the cast.
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'))
      return "\"" + std::string(name) + "\" is not a course name (letters, digits, - and _ only)";
  return {};
}

std::string LevelCourse::pathOfName(std::string_view name) {
  return contentPath(std::string(CourseFile::kFolder) + "/" + std::string(name) + ".json");
}

std::string LevelCourse::pathFor(int level) {
  if (!chosen.empty()) return pathOfName(chosen);
  const std::string own = CourseFile::pathOf(level);
  // With an error code, a failed lookup counts as no file instead of throwing.
  std::error_code ec;
  return std::filesystem::exists(own, ec) ? own : pathOfName(kDemonstration);
}

engine::Result<CourseFile> LevelCourse::load(int level) {
  const std::string path = pathFor(level);
  if (chosen.empty() && path != CourseFile::pathOf(level))
    engine::Log::report(engine::LogLevel::Info, "level " + std::to_string(level) +
                                                    " has no course file yet: the demonstration course stands in");
  return CourseFile::load(path);
}

}  // namespace game
