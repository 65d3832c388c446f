/*
 * Joins a relative name onto the content folder, treating an empty environment variable as unset
 * and adding the separating slash if needed.
 */
#include "game/common/ContentFolder.h"

#include <cstdlib>

namespace game {

std::string contentPath(std::string_view relative) {
  const char* dir = std::getenv("STUNT_CONTENT_DIR");
  std::string path = dir && *dir ? dir : STUNT_DEFAULT_CONTENT_DIR;
  if (!path.empty() && path.back() != '/') path.push_back('/');
  return path.append(relative);
}

}  // namespace game
