#pragma once

#include <epoxy/gl.h>

#include <string>

#include "engine/core/Result.h"

namespace engine::gl {

// A linked vertex + fragment program; compile and link errors come back as text.
class GlProgram {
 public:
  static Result<GlProgram> build(const char* vertex, const char* fragment, const std::string& name);
  GlProgram() = default;
  GlProgram(GlProgram&& other) noexcept : id_(other.id_) { other.id_ = 0; }
  GlProgram& operator=(GlProgram&& other) noexcept;
  ~GlProgram();

  GLuint id() const { return id_; }
  GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }
  void use() const { glUseProgram(id_); }

 private:
  explicit GlProgram(GLuint id) : id_(id) {}
  GLuint id_ = 0;
};

}  // namespace engine::gl
