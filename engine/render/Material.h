#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

// How a mesh looks: a colour (its alpha below 1 makes the mesh see-through), an optional
// texture with its tiling and offset, and an emission added after lighting (lamps,
// glowing signs). Offsets are kept per texture property; the main texture's property is
// "_MainTex", the one the renderer samples.
class Material {
 public:
  static constexpr std::string_view kMainTexture = "_MainTex";

  glm::vec4 color{1.f};
  std::shared_ptr<Texture> texture;
  glm::vec2 textureScale{1.f};  // how often the texture repeats across the mesh
  glm::vec3 emission{0.f};

  Material() = default;
  explicit Material(glm::vec4 c, std::shared_ptr<Texture> t = nullptr) : color(c), texture(std::move(t)) {}

  void setTextureOffset(std::string_view property, glm::vec2 offset);
  // (0, 0) for a property never set.
  glm::vec2 textureOffset(std::string_view property = kMainTexture) const;
  bool transparent() const { return color.a < 0.999f; }

 private:
  std::map<std::string, glm::vec2, std::less<>> offsets_;
};

}  // namespace engine
