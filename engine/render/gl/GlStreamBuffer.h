#pragma once

#include <epoxy/gl.h>

#include <cstddef>

namespace engine::gl {

// A vertex buffer whose contents are rewritten every frame (streamed vertices, mesh
// instances).
class GlStreamBuffer {
 public:
  GlStreamBuffer();
  GlStreamBuffer(const GlStreamBuffer&) = delete;
  GlStreamBuffer& operator=(const GlStreamBuffer&) = delete;
  ~GlStreamBuffer();

  GLuint id() const { return id_; }
  // Replaces the contents and leaves the buffer bound as GL_ARRAY_BUFFER; the storage
  // grows as needed and never shrinks.
  void upload(const void* data, std::size_t bytes);

 private:
  GLuint id_ = 0;
  std::size_t capacity_ = 0;  // bytes
};

}  // namespace engine::gl
