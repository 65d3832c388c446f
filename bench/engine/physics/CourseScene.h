#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/SceneObject.h"

namespace physics_bench {

// A two-wheel vehicle shaped like the motorbike: a 250 kg body with its roll frozen, heavy
// wheels (1000 kg) on strong springs (35 000), ridden back and forth along z.
struct TwoWheeler {
  glm::vec3 start{0.f, 0.45f, 0.f};
  engine::SceneObject* root = nullptr;
  engine::RigidBody* body = nullptr;
  engine::WheelCollider* front = nullptr;
  engine::WheelCollider* back = nullptr;
  int step = 0;
  // One step of the rider: hold about 5 m/s, turning round every 10 s.
  void ride();
  // Back to the start, at rest: over a long run the rider drifts off the course.
  void recenter();
};

// How often the benchmarks put their vehicles back at the start (outside the timing).
constexpr int kRecenterEvery = 5000;

// A floor and the two-wheeler standing on it.
TwoWheeler buildVehicleAlone();
// A course: the sample course file (content/courses/sample.json) with its ground and 300
// more static colliders (boxes, ramps of triangles and trigger volumes) and its wall of 100
// bricks, released as a wall trigger would and kept awake, and the two-wheeler at its spawn.
TwoWheeler buildCourse();
// The same course once its wall has come to rest and gone to sleep, as most of a run is.
TwoWheeler buildQuietCourse();

// Target speed of the rider at a step: +5 m/s, then -5 m/s, 500 steps each.
float riderTargetSpeed(int step);

}  // namespace physics_bench
