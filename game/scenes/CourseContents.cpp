/*
 * Counts what an object tree holds by walking it from the root down and adding each component to
 * the totals for its type.
 */
#include "game/scenes/CourseContents.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"

namespace game {

namespace {

void count(const engine::SceneObject& o, CourseContents& c) {
  for (const auto& component : o.components()) {
    if (dynamic_cast<const engine::MeshRenderer*>(component.get())) ++c.meshes;
    if (dynamic_cast<const engine::RigidBody*>(component.get())) ++c.bodies;
    if (dynamic_cast<const engine::ParticleEmitter*>(component.get())) ++c.emitters;
    if (const auto* light = dynamic_cast<const engine::Light*>(component.get()))
      ++(light->type == engine::Light::Type::Directional ? c.suns : c.pointLights);
    if (const auto* collider = dynamic_cast<const engine::Collider*>(component.get())) {
      // A trigger counts as a volume whether or not it has a body. Any other collider is a solid
      // only when the search finds no rigid body, so a brick with a body adds to the bodies and
      // not to the solids.
      if (collider->isTrigger())
        ++c.volumes;
      else if (!o.getInParent<engine::RigidBody>())
        ++c.solids;
    }
  }
  for (const engine::SceneObject* child : o.children()) count(*child, c);
}

}  // namespace

CourseContents CourseContents::of(const engine::SceneObject& root) {
  CourseContents c;
  count(root, c);
  return c;
}

}  // namespace game
