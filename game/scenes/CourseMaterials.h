#pragma once

#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Material.h"

namespace game {

// How a course's material names look: the one place they turn into materials, so a
// richer material set can replace these colours and textures without touching the course
// files or their builder. The colours are the game's palette (docs/ARCHITECTURE.md,
// "Course look"):
//   grass darkGrass asphalt laneMark dirt sand wood brick stunt orange white danger red
//   gold savepoint cyan finish finishArch metal darkMetal lamp navy
class CourseMaterials {
 public:
  // The material `name` fitted to a piece of `size` (metres; textures repeat by size), or
  // nothing for a name that is not one of the above.
  static std::optional<engine::Material> find(std::string_view name, const glm::vec3& size);
  // Every name, comma-separated, for reports.
  static std::string names();
};

}  // namespace game
