/*
 * Keeps a GL copy of each texture drawn, keyed by the texture's id. bind() creates or refreshes
 * the copy and stamps it with the current frame; endFrame() advances that frame count and deletes
 * copies whose stamp is too old.
 */
#include "engine/render/gl/GlTextureCache.h"

#include "engine/render/Texture.h"

namespace engine::gl {
namespace {

void upload(GLuint name, const Texture& t) {
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, t.image().rgba.data());
  const bool nearest = t.filter() == Texture::Filter::Nearest;
  // The smaller levels come from the CPU: the software rasteriser's glGenerateMipmap
  // compiles a shader on first use, a tenth of a second on the first frame.
  GLint level = 0;
  if (!nearest)
    for (const Image& smaller : t.mipLevels())
      glTexImage2D(GL_TEXTURE_2D, ++level, GL_RGBA8, smaller.width, smaller.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   smaller.rgba.data());
  // The default limit expects a full chain of levels; naming the last one supplied keeps the
  // texture complete, with 0 for nearest filtering.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, nearest ? GL_NEAREST : GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, nearest ? GL_NEAREST : GL_LINEAR);
  // Repeat, so a scrolled offset wraps the pattern around.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

}  // namespace

GlTextureCache::GlTextureCache() {
  // White leaves the colour it multiplies unchanged, so drawing without a texture needs no special
  // case.
  glGenTextures(1, &white_);
  const auto white = Texture::solid({255, 255, 255, 255});
  upload(white_, *white);
}

GlTextureCache::~GlTextureCache() {
  for (auto& [id, e] : entries_) glDeleteTextures(1, &e.name);
  glDeleteTextures(1, &white_);
}

void GlTextureCache::bind(const Texture* texture) {
  glActiveTexture(GL_TEXTURE0);
  if (!texture || texture->image().empty()) {
    glBindTexture(GL_TEXTURE_2D, white_);
    return;
  }
  Entry& e = entries_[texture->id()];
  e.lastUsed = frame_;
  if (!e.name) glGenTextures(1, &e.name);
  // A new entry starts at version 0, so a texture must report another version to get its first
  // upload. upload() leaves the texture bound, hence the early return.
  if (e.version != texture->version()) {
    upload(e.name, *texture);
    e.version = texture->version();
    return;
  }
  glBindTexture(GL_TEXTURE_2D, e.name);
}

void GlTextureCache::endFrame() {
  ++frame_;
  std::erase_if(entries_, [this](auto& kv) {
    // A copy last used in frame 10 is kept at frame 130 and deleted at 131.
    if (frame_ - kv.second.lastUsed <= kKeepFrames) return false;
    glDeleteTextures(1, &kv.second.name);
    return true;
  });
}

}  // namespace engine::gl
