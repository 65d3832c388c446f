/*
 * Makes the nodes, primitive shapes and materials that vehicle bodies are assembled from; shape
 * builds on node, and each material function returns a fresh value the caller may alter.
 */
#include "game/scenes/ShapeKit.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace game::shapes {

engine::SceneObject& node(engine::SceneObject& parent, const char* name, glm::vec3 at, glm::vec3 euler) {
  engine::SceneObject& o = engine::SceneObject::create(name, &parent);
  o.transform().setLocalPosition(at);
  o.transform().setLocalEulerAngles(euler);
  return o;
}

engine::SceneObject& shape(engine::SceneObject& parent, const char* name, engine::Primitive p, glm::vec3 at,
                           glm::vec3 size, const engine::Material& m, glm::vec3 euler) {
  engine::SceneObject& o = node(parent, name, at, euler);
  // The size is this node's scale, so hang further parts on the parent or a plain node, or they
  // stretch too.
  o.transform().setLocalScale(size);
  o.add<engine::MeshRenderer>(p, m);
  return o;
}

engine::Material paint(glm::vec4 colour) { return engine::Material(colour); }

engine::Material lamp(glm::vec4 colour, float glow) {
  engine::Material m(colour);
  // Alpha is dropped and glow scales the rest: colour (1, 0.5, 0) with glow 2 emits (2, 1, 0).
  m.emission = glm::vec3(colour) * glow;
  return m;
}

engine::Material glass() { return engine::Material({0.12f, 0.17f, 0.25f, 1.f}); }
engine::Material rubber() { return engine::Material({0.07f, 0.07f, 0.08f, 1.f}); }
engine::Material trim() { return engine::Material({0.16f, 0.17f, 0.19f, 1.f}); }
engine::Material chrome() { return engine::Material({0.8f, 0.8f, 0.84f, 1.f}); }

}  // namespace game::shapes
