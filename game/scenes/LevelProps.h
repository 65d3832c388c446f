#pragma once

namespace game {

class CourseProps;

// The level's stunt props in one place: the course builder's hooks that give each piece
// its prop components (addStuntProps, StuntProps.h), and the operations of those props
// that the course triggers call (PropCalls), so the triggers need not know the props.
struct LevelProps {
  // Adds the props' hooks to `props` and fills in the triggers' calls into them.
  static void install(CourseProps& props);
};

}  // namespace game
