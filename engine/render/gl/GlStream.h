#pragma once

#include <epoxy/gl.h>

#include <initializer_list>

#include "engine/render/gl/GlStreamBuffer.h"

namespace engine::gl {

// Vertices rewritten every frame (particles, user interface): one vertex array and one
// buffer, with float attributes laid out as given.
class GlStream {
 public:
  struct Attribute {
    GLuint location;
    GLint floats;
    std::size_t offset;  // bytes into the vertex
  };
  GlStream(std::size_t vertexBytes, std::initializer_list<Attribute> attributes);
  GlStream(const GlStream&) = delete;
  GlStream& operator=(const GlStream&) = delete;
  ~GlStream();

  // Replaces the buffer's contents; the buffer grows as needed and never shrinks.
  void upload(const void* vertices, std::size_t count);
  void draw(GLenum mode, GLint first, GLsizei count) const;

 private:
  GLuint vao_ = 0;
  GlStreamBuffer buffer_;
  std::size_t vertexBytes_;
};

}  // namespace engine::gl
