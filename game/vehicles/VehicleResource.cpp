/*
 * Turns a vehicle name into a template path and makes the object from it. create relies on pathOf
 * for every check, first for the requested name and then, if that is refused, for the fallback.
 */
#include "game/vehicles/VehicleResource.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateLibrary.h"

namespace game {

engine::Result<std::string> VehicleResource::pathOf(std::string_view name) {
  using R = engine::Result<std::string>;
  if (name.empty()) return R::failure("no vehicle name");
  // Separators and ".." are refused so that a name cannot point outside the vehicle folder.
  if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos ||
      name.find("..") != std::string_view::npos)
    return R::failure("\"" + std::string(name) + "\" is not a vehicle name");
  std::string path = std::string(kFolder) + std::string(name);
  engine::TemplateLibrary* templates = engine::TemplateLibrary::current();
  if (!templates || !templates->has(path)) return R::failure("no vehicle template \"" + path + "\"");
  return path;
}

// Returns null when the fallback is refused too or the library fails to make the object; made is
// written only on success.
engine::SceneObject* VehicleResource::create(std::string_view name, const glm::vec3& at, const glm::quat& rotation,
                                             std::string* made) {
  auto path = pathOf(name);
  std::string chosen(name);
  if (!path) {
    engine::Log::report(engine::LogLevel::Error, path.error() + "; making \"" + std::string(kFallback) + "\" instead");
    // Keeps the reported name in step with the template used, since callers tell bikes from cars
    // by it.
    chosen = kFallback;
    path = pathOf(kFallback);
    if (!path) {
      engine::Log::report(engine::LogLevel::Error, path.error() + "; no vehicle made");
      return nullptr;
    }
  }
  // current() is not null here, because pathOf succeeds only when a library exists and has the
  // template.
  auto object = engine::TemplateLibrary::current()->create(path.value(), at, rotation);
  if (!object) return nullptr;
  if (made) *made = chosen;
  return *object;
}

}  // namespace game
