#pragma once

namespace game {

class CourseProps;

// The level's stunt props in one place: the course builder's hooks that give each piece
// its prop components, and the operations of those props that the course triggers call
// (PropCalls). The props themselves (moveObject2, Wallsetup, RotateAngle, ...) are made
// beside the triggers and hooked in here.
struct LevelProps {
  // Adds the props' hooks to `props` and fills in the triggers' calls into them.
  static void install(CourseProps& props);
};

}  // namespace game
