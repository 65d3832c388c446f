/*
 * Stores builder functions by path and runs one to make a fresh copy of an object tree. create
 * looks up the path, opens a build scope, makes and places the root, then lets the builder fill it
 * in; hooks wait until the scope closes.
 */
#include "engine/scene/TemplateLibrary.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {

TemplateLibrary::TemplateLibrary(SceneRuntime& runtime) : runtime_(runtime) { current_ = this; }

TemplateLibrary::~TemplateLibrary() {
  if (current_ == this) current_ = nullptr;
}

void TemplateLibrary::define(std::string path, Builder builder) { templates_[std::move(path)] = std::move(builder); }

bool TemplateLibrary::has(std::string_view path) const { return templates_.find(path) != templates_.end(); }

Result<SceneObject*> TemplateLibrary::create(std::string_view path, SceneObject* parent) {
  // glm::quat takes w first, so this is the identity rotation.
  return create(path, glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f), parent);
}

Result<SceneObject*> TemplateLibrary::create(std::string_view path, const glm::vec3& position,
                                             const glm::quat& rotation, SceneObject* parent) {
  const auto it = templates_.find(path);
  if (it == templates_.end()) {
    std::string why = "no template at resource path \"" + std::string(path) + "\"";
    Log::report(LogLevel::Error, why);
    return Result<SceneObject*>::failure(std::move(why));
  }
  // "Vehicles/Bike1" names the root Bike1; a path without a slash is used whole.
  const auto slash = path.rfind('/');
  std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
  SceneObject* root = nullptr;
  {
    // If the caller already has a scope open, as during a scene's make, this one is nested and the
    // hooks run when the outer one closes.
    SceneRuntime::BuildScope scope(runtime_);
    root = &runtime_.create(std::move(name), parent);
    root->transform().setPosition(position);
    root->transform().setRotation(rotation);
    it->second(*root);
  }
  return root;
}

}  // namespace engine
