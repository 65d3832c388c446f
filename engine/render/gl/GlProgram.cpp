/*
 * Compiles two shader sources and links them into a program owned by a movable object. Each
 * failing step frees the GL objects made so far and returns the driver's log as the error.
 */
#include "engine/render/gl/GlProgram.h"

#include <utility>

namespace engine::gl {
namespace {

std::string infoLog(GLuint object, bool program) {
  GLint length = 0;
  program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The reported length counts the terminating zero. At least one byte is kept, so the buffer is
  // valid even when there is no log.
  std::string log(std::size_t(length > 0 ? length : 1), '\0');
  program ? glGetProgramInfoLog(object, length, nullptr, log.data()) : glGetShaderInfoLog(object, length, nullptr, log.data());
  return log;
}

Result<GLuint> compile(GLenum type, const char* source, const std::string& name) {
  const GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // The log has to be read before the shader is deleted.
    const std::string log = infoLog(s, false);
    glDeleteShader(s);
    return Result<GLuint>::failure("the " + name + (type == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                                   " shader does not compile: " + log);
  }
  return s;
}

}  // namespace

Result<GlProgram> GlProgram::build(const char* vertex, const char* fragment, const std::string& name) {
  auto vs = compile(GL_VERTEX_SHADER, vertex, name);
  if (!vs) return Result<GlProgram>::failure(vs.error());
  auto fs = compile(GL_FRAGMENT_SHADER, fragment, name);
  if (!fs) {
    glDeleteShader(vs.value());
    return Result<GlProgram>::failure(fs.error());
  }
  const GLuint p = glCreateProgram();
  glAttachShader(p, vs.value());
  glAttachShader(p, fs.value());
  glLinkProgram(p);
  // Attached shaders are only marked for deletion here; GL frees them together with the program.
  glDeleteShader(vs.value());
  glDeleteShader(fs.value());
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    const std::string log = infoLog(p, true);
    glDeleteProgram(p);
    return Result<GlProgram>::failure("the " + name + " program does not link: " + log);
  }
  return GlProgram(p);
}

// Swapping hands the old program to `other`, whose destructor deletes it, and makes
// self-assignment harmless.
GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
  std::swap(id_, other.id_);
  return *this;
}

GlProgram::~GlProgram() {
  // Default-built and moved-from objects hold 0 and make no GL call.
  if (id_) glDeleteProgram(id_);
}

}  // namespace engine::gl
