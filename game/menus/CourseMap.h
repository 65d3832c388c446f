#pragma once

#include "engine/render/Image.h"

namespace game {

struct CourseFile;

// A level's course seen from above, drawn from its file's pieces for the level selection:
// the lawn with its trees, the roads with their corners, the ramps, rings, walls,
// platforms, crates, crash zones, stars, save points, the start and the finish gate,
// fitted to the picture with the start on the left. Drawn on the CPU from the file alone
// (about a millisecond a course), so the menu needs neither the course built nor a
// renderer.
struct CourseMap {
  static engine::Image draw(const CourseFile& course, int width, int height);
};

}  // namespace game
