#include "engine/render/gl/GlStream.h"

namespace engine::gl {

GlStream::GlStream(std::size_t vertexBytes, std::initializer_list<Attribute> attributes) : vertexBytes_(vertexBytes) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  for (const Attribute& a : attributes) {
    glEnableVertexAttribArray(a.location);
    glVertexAttribPointer(a.location, a.floats, GL_FLOAT, GL_FALSE, GLsizei(vertexBytes),
                          reinterpret_cast<void*>(a.offset));
  }
  glBindVertexArray(0);
}

GlStream::~GlStream() {
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void GlStream::upload(const void* vertices, std::size_t count) {
  const std::size_t bytes = count * vertexBytes_;
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  if (bytes > capacity_) capacity_ = bytes * 2;
  // Fresh storage each frame (growing when needed), so the driver never waits for last
  // frame's draws to finish with the old contents.
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity_), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), vertices);
}

void GlStream::draw(GLenum mode, GLint first, GLsizei count) const {
  glBindVertexArray(vao_);
  glDrawArrays(mode, first, count);
}

}  // namespace engine::gl
