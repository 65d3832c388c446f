#include "game/scenes/LevelProps.h"

#include "game/level/CourseProps.h"
#include "game/level/PropCalls.h"

namespace game {

void LevelProps::install(CourseProps& /*props*/) {
  // The prop components are not in this build yet: the course builds without them (a
  // piece that names one in its "props" is reported) and the triggers' calls into them
  // do nothing (PropCalls left empty).
}

}  // namespace game
