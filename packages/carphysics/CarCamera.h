#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
}

namespace carphysics {

// The car package's own follow camera: it sits on an object with an engine camera and,
// after each frame, moves behind and above its player car, looking at it, easing after
// it so bumps and turns do not shake the view. Without a player car it stays where it is.
class CarCamera : public engine::Component {
 public:
  float distance = 6.f;     // m behind the car
  float height = 2.2f;      // m above it
  float lookHeight = 0.8f;  // m above the car's origin that the camera looks at
  float followRate = 6.f;   // per second: how quickly the camera closes the gap

  // The package camera in the scene (the one made last), or none.
  static CarCamera* find();

  void setPlayerCar(engine::SceneObject* car);
  engine::SceneObject* playerCar() const { return car_.get(); }
  // Jumps straight to the place behind the car (after a reset or a respawn).
  void snap();

  void onCreated() override;
  void onAfterFrame() override;

 private:
  void follow(float t);

  engine::Ref<engine::SceneObject> car_;
  static inline engine::Ref<CarCamera> live_;
};

}  // namespace carphysics
