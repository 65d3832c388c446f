#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>

namespace engine {
class Texture;
}

namespace engine::gl {

// The GPU copies of the textures drawn: uploaded when first used and again after the
// texture changes; copies not drawn for a while are let go (their texture may be gone).
class GlTextureCache {
 public:
  GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;
  ~GlTextureCache();

  // The GL name of `texture` (white when null), bound to unit 0.
  void bind(const Texture* texture);
  // Called once a frame: forgets copies unused for `kKeepFrames` frames.
  void endFrame();
  std::size_t size() const { return entries_.size(); }

 private:
  static constexpr std::int64_t kKeepFrames = 120;
  struct Entry {
    GLuint name = 0;
    std::uint64_t version = 0;
    std::int64_t lastUsed = 0;
  };
  GLuint white_ = 0;
  std::int64_t frame_ = 0;
  std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace engine::gl
