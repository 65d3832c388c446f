/*
 * Switches the tail lamps between two glow levels, writing the materials only when the braking
 * state changes. Emission is computed from the lamp's colour, not from the previous emission, so
 * repeated switching cannot drift: a channel of 0.8 gives 2.0 braking and 0.4 otherwise.
 */
#include "game/vehicles/CarLamps.h"

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "packages/carphysics/CarController.h"

namespace game {

void CarLamps::onFrame() {
  if (!car || !tailLamps) return;
  const bool braking = car->isActive() && (car->brakeInput > 0.f || car->currentGear() < 0);
  if (braking == braking_) return;
  braking_ = braking;
  for (const engine::Transform* lamp : tailLamps->transform().children())
    if (auto* r = lamp->object().get<engine::MeshRenderer>())
      r->material().emission = glm::vec3(r->material().color) * (braking ? kBrakingGlow : kGlow);
}

}  // namespace game
