#pragma once

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Installed.h"
#include "engine/core/Result.h"

namespace engine {

class SceneObject;
class SceneRuntime;

// Templates of scene objects by resource path ("Vehicles/Bike1"). Creating one builds a
// fresh copy; its hooks run inside the call, after the whole copy is built.
class TemplateLibrary {
 public:
  using Builder = std::function<void(SceneObject& root)>;

  explicit TemplateLibrary(SceneRuntime& runtime);
  ~TemplateLibrary();

  void define(std::string path, Builder builder);
  bool has(std::string_view path) const;

  // A missing template is an error value (and a logged error), never a crash.
  Result<SceneObject*> create(std::string_view path, SceneObject* parent = nullptr);
  Result<SceneObject*> create(std::string_view path, const glm::vec3& position, const glm::quat& rotation,
                              SceneObject* parent = nullptr);

  static TemplateLibrary* current() { return current_; }

 private:
  SceneRuntime& runtime_;
  std::map<std::string, Builder, std::less<>> templates_;
  static inline TemplateLibrary* current_ = nullptr;
};

inline TemplateLibrary& templates() {
  return installed(TemplateLibrary::current(), "the template library (engine::templates())");
}

}  // namespace engine
