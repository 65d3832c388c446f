#pragma once

#include <memory>

#include "engine/physics/Collider.h"

namespace engine {

// A triangle mesh for ramps and other course pieces. It is static: it never becomes part
// of a rigid body's shape, but it follows its object when something moves the object.
class MeshCollider : public Collider {
 public:
  MeshCollider() = default;
  explicit MeshCollider(std::shared_ptr<const TriangleMesh> mesh) : mesh_(std::move(mesh)) {}

  const std::shared_ptr<const TriangleMesh>& mesh() const { return mesh_; }
  void setMesh(std::shared_ptr<const TriangleMesh> mesh) { changeShape(mesh_, mesh); }

  ColliderShape shape() const override;

 protected:
  bool joinsBody() const override { return false; }

 private:
  std::shared_ptr<const TriangleMesh> mesh_;
};

}  // namespace engine
