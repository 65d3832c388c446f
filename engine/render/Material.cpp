/*
 * Stores and finds texture offsets by property name; searching needs no string, and one is built
 * only for a new property.
 */
#include "engine/render/Material.h"

namespace engine {

void Material::setTextureOffset(std::string_view property, glm::vec2 offset) {
  auto it = offsets_.find(property);
  if (it == offsets_.end())
    offsets_.emplace(std::string(property), offset);
  else
    it->second = offset;
}

glm::vec2 Material::textureOffset(std::string_view property) const {
  auto it = offsets_.find(property);
  return it == offsets_.end() ? glm::vec2(0.f) : it->second;
}

}  // namespace engine
