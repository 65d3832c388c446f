#pragma once

#include <optional>

#include "game/level/CourseFile.h"

namespace game {

// Builds the level scene ("FinalScene") for Levelselection::Currentlevel (level 1 when it
// names no level): the run controller with the control switcher, the level container
// with an entry per level, the chosen one holding its course (LevelCourse) and its start
// point, the camera, the music, the two vehicle control canvases, the HUD, its popups and
// result pages, and the loading screens. Runs inside the scene's build scope.
void buildLevelScene();
// The same with the course given (none: an empty level), for the level Currentlevel names.
void buildLevelScene(const std::optional<CourseFile>& course);

}  // namespace game
