#pragma once

#include <memory>

#include "engine/render/EditableMesh.h"
#include "engine/render/Material.h"
#include "engine/render/Primitive.h"
#include "engine/scene/Component.h"

namespace engine {

// Draws one primitive shape with its own material at its object's pose. It is drawn
// while it is active (object shown, component enabled); switching it off hides the
// mesh and keeps the object (invisible trigger volumes, save point cubes). Without a
// renderer it keeps its state for game code and tests.
class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(Primitive shape, Material m = {}) : primitive(shape), material_(std::move(m)) {}

  Primitive primitive = Primitive::Box;
  // When set, drawn in place of the primitive: a mesh of its own whose vertices the game
  // moves (EditableMesh.h). It is drawn at one detail level and one-sided.
  std::shared_ptr<EditableMesh> mesh;

  Material& material() { return material_; }
  const Material& material() const { return material_; }
  void setMaterial(Material m) { material_ = std::move(m); }

 private:
  Material material_;
};

}  // namespace engine
