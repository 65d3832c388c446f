#include "game/scenes/PropTemplates.h"

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/scenes/CourseMaterials.h"

namespace game {

namespace {

constexpr glm::vec3 kBrickSize(1.f, 0.5f, 0.5f);
constexpr glm::vec3 kFoot(0.f, 0.5f, 0.f);     // the middle of the brick, of its scale, above its pivot
constexpr glm::vec3 kSolid(0.98f, 1.f, 1.f);   // bricks side by side start 2 cm apart; stacked, they rest
constexpr glm::vec3 kDrawn(0.96f, 0.94f, 1.f); // the joints between bricks show
constexpr float kBrickMass = 2.f;              // kg

void buildBrick(engine::SceneObject& root) {
  root.transform().setLocalScale(kBrickSize);
  auto& body = root.add<engine::RigidBody>();
  body.setMass(kBrickMass);
  body.setKinematic(true);
  root.add<engine::BoxCollider>(kSolid, kFoot);
  engine::SceneObject& brick = engine::SceneObject::create("BrickMesh", &root);
  brick.transform().setLocalPosition(kFoot);
  brick.transform().setLocalScale(kDrawn);
  brick.add<engine::MeshRenderer>(engine::Primitive::Box, *CourseMaterials::find("brick", kBrickSize * kDrawn));
}

}  // namespace

void PropTemplates::defineAll(engine::TemplateLibrary& templates) { templates.define(std::string(kBrick), buildBrick); }

}  // namespace game
