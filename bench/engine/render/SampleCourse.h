#pragma once

#include "game/scenes/CourseContents.h"

namespace bench_render {

// Builds the sample course file (content/courses/sample.json) in the current scene: a
// textured ground and road lined with barriers and crates, ramps, rings, a brick wall, trees
// and hills (400 meshes in all), a sun, distance fog, two lamp posts with point lights, and
// dust emitters that keep about 200 particles in the air. The "Camera" stands behind the
// spawn, looking down the road. Returns what the course holds.
game::CourseContents buildSampleCourse();

}  // namespace bench_render
