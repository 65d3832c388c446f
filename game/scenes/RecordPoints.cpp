/*
 * Derives a vehicle's camera, rider and get-on points from its size and ground height, hangs them
 * under its root and stores their addresses in the record.
 */
#include "game/scenes/RecordPoints.h"

#include <algorithm>
#include <glm/vec3.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "game/scenes/ShapeKit.h"
#include "game/vehicles/CheckVehilcestatusnow.h"

namespace game {

void RecordPoints::add(engine::SceneObject& root, CheckVehilcestatusnow& record, float length, float width, float height,
                       float groundY) {
  using shapes::node;
  const float mid = groundY + height * 0.5f;
  // The minimums keep the camera clear of small vehicles: length 2 and height 1.2 give height 2
  // and distance 3, since 2.2 is below the minimum.
  record.CameraHeightvalue = std::max(2.f, height + 0.8f);
  record.CameraDistancevalue = std::max(3.f, length * 1.1f);
  record.Followobj = &node(root, "Followobj", {0.f, mid, 0.f});
  record.Campos = &node(root, "Campos", {0.f, groundY + record.CameraHeightvalue, -record.CameraDistancevalue});
  record.CamposLong = &node(root, "CamposLong", {0.f, groundY + height + 3.f, -length * 3.f});
  record.CamposTop = &node(root, "CamposTop", {0.f, groundY + height + 10.f, -length});
  record.Lookobject = &node(root, "Lookobject", {0.f, mid, length * 0.5f});
  record.Playerpos = &node(root, "Playerpos", {0.f, mid, 0.f});
  record.Dropposition = &node(root, "Dropposition", {-(width * 0.5f + 1.f), groundY, 0.f});
  engine::SceneObject& reach = node(root, "GetOnTrigger", {0.f, mid, 0.f});
  reach.setTag(kGetOnTag);
  // Sizes are totals, so the added 3 m is 1.5 m a side, while the added 1 m of height is 0.5 m
  // above and below.
  auto& trigger = reach.add<engine::BoxCollider>(glm::vec3(width + 3.f, height + 1.f, length + 3.f));
  trigger.setTrigger(true);
  record.Colliderobj = &reach;
}

}  // namespace game
