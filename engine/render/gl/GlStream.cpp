/*
 * Pairs a vertex array with a stream buffer: the layout is recorded once, then each upload()
 * replaces the vertices that draw() reads.
 */
#include "engine/render/gl/GlStream.h"

namespace engine::gl {

GlStream::GlStream(std::size_t vertexBytes, std::initializer_list<Attribute> attributes) : vertexBytes_(vertexBytes) {
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  // The attributes refer to the buffer by name, so they stay valid when upload() gives it new
  // storage.
  glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
  for (const Attribute& a : attributes) {
    glEnableVertexAttribArray(a.location);
    glVertexAttribPointer(a.location, a.floats, GL_FLOAT, GL_FALSE, GLsizei(vertexBytes),
                          reinterpret_cast<void*>(a.offset));
  }
  glBindVertexArray(0);
}

GlStream::~GlStream() { glDeleteVertexArrays(1, &vao_); }

void GlStream::upload(const void* vertices, std::size_t count) { buffer_.upload(vertices, count * vertexBytes_); }

void GlStream::draw(GLenum mode, GLint first, GLsizei count) const {
  glBindVertexArray(vao_);
  glDrawArrays(mode, first, count);
}

}  // namespace engine::gl
