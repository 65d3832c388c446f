#pragma once

#include <string>

#include "game/common/ContentFields.h"
#include "game/level/CourseProps.h"

namespace engine {
class SceneObject;
}

namespace game {

// Makes the scene objects of one piece under `parent`, by its kind (the table in
// CourseBuilder.h), reading the kind's own settings from `settings`. `file` names the
// course in reports.
BuiltPiece buildCoursePiece(const CoursePiece& piece, engine::SceneObject& parent, ContentFields& settings,
                            const std::string& file);

}  // namespace game
