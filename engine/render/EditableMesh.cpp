/*
 * Pairs mesh data with a process-unique id and an edit counter.
 */
#include "engine/render/EditableMesh.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<std::uint64_t> nextId{1};
}

EditableMesh::EditableMesh(MeshData data) : data_(std::move(data)), id_(nextId++) {}

MeshData& EditableMesh::edit() {
  // Only this call is counted, not later writes through the same reference.
  ++revision_;
  return data_;
}

}  // namespace engine
