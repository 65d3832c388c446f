#pragma once

namespace engine {
class SceneObject;
}

namespace game {

// What a built course holds, counted over an object's subtree (hidden parts included):
// for checking a course file against the scene it should make, and for benchmarks to say
// what they measured.
struct CourseContents {
  int meshes = 0;
  int solids = 0;   // solid colliders with no rigid body: the course's static shapes
  int volumes = 0;  // trigger colliders
  int bodies = 0;   // rigid bodies (kinematic or not)
  int suns = 0;
  int pointLights = 0;
  int emitters = 0;

  static CourseContents of(const engine::SceneObject& root);
};

}  // namespace game
