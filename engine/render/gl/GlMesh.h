#pragma once

#include <epoxy/gl.h>

#include "engine/render/MeshData.h"

namespace engine::gl {

// A mesh uploaded once: positions, normals and texture coordinates at attribute
// locations 0, 1 and 2, drawn as indexed triangles, alone or as many instances.
class GlMesh {
 public:
  explicit GlMesh(const MeshData& data);
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;
  ~GlMesh();

  void draw() const;
  // Binds its vertex array, so the caller can point the per-instance attributes.
  void bind() const { glBindVertexArray(vao_); }
  // Draws `count` copies; its vertex array must be bound.
  void drawInstanced(GLsizei count) const;
  GLsizei indexCount() const { return count_; }
  float boundingRadius() const { return radius_; }

 private:
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  GLsizei count_ = 0;
  float radius_ = 0.f;
};

}  // namespace engine::gl
