#pragma once

namespace engine {
class SceneObject;
}

namespace bench_render {

// What a course-sized scene holds, so the benchmark can report it.
struct SampleCourseCounts {
  int meshes = 0;
  int pointLights = 0;
  int emitters = 0;
};

// Builds a stunt course like a level's in the current scene: a textured ground, a road
// with ramps, rings, brick walls, barrels, balls and posts (400 meshes in all), a sun,
// distance fog, two lamp posts with point lights, and dust emitters that keep about 200
// particles in the air. The camera stands behind the start, looking down the road.
SampleCourseCounts buildSampleCourse();

}  // namespace bench_render
