#pragma once

#include <cstdint>

#include "engine/render/MeshData.h"

namespace engine {

// A mesh of one renderer's own whose vertices the game may move (a car's dented panels).
// Each edit bumps its revision, and the renderer uploads it again before it is next drawn.
class EditableMesh {
 public:
  explicit EditableMesh(MeshData data);

  const MeshData& data() const { return data_; }
  // The vertices to change in place; the revision moves on, so the change is drawn.
  MeshData& edit();

  // Unique for the life of the process, so a renderer's upload cache can key on it.
  std::uint64_t id() const { return id_; }
  std::uint64_t revision() const { return revision_; }

 private:
  MeshData data_;
  std::uint64_t id_;
  std::uint64_t revision_ = 0;
};

}  // namespace engine
