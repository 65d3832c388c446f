#include "engine/render/gl/GlStreamBuffer.h"

namespace engine::gl {

GlStreamBuffer::GlStreamBuffer() { glGenBuffers(1, &id_); }

GlStreamBuffer::~GlStreamBuffer() { glDeleteBuffers(1, &id_); }

void GlStreamBuffer::upload(const void* data, std::size_t bytes) {
  glBindBuffer(GL_ARRAY_BUFFER, id_);
  if (bytes > capacity_) capacity_ = bytes * 2;
  // Fresh storage each time (growing when needed), so the driver never waits for the
  // draws still using the old contents.
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity_), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), data);
}

}  // namespace engine::gl
