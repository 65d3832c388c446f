#pragma once

#include <memory>

namespace physics_bench {

// The same two-wheel vehicle and floor straight on Bullet, driven by Bullet's own raycast
// vehicle instead of our wheel colliders: the yardstick for their cost.
class RaycastVehicleScene {
 public:
  RaycastVehicleScene();
  ~RaycastVehicleScene();
  void step();
  float speed() const;
  void recenter();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
  int step_ = 0;
};

}  // namespace physics_bench
