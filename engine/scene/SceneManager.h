#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Installed.h"
#include "engine/core/Subscription.h"

namespace engine {

class SceneRuntime;
class SceneObject;

struct SceneInfo {
  std::string name;
  int build = -1;  // the scene's number in the build: 0 launch, 1 menu
};

enum class LoadMode { Replace, Async };
const char* loadModeName(LoadMode mode);

struct SceneDefinition {
  std::string name;
  int build = -1;
  // Makes the scene's objects; runs inside a build scope.
  std::function<void()> make;
  // Optional work spread over frames before an asynchronous load switches: called once
  // a frame, returns how far it is (0..1); the switch comes when it reaches 1.
  std::function<float()> prepare;
};

// The progress of an asynchronous scene load. Progress runs to 0.9 while the scene is
// prepared, and is 1 once the new scene is in.
class SceneLoad {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  const SceneInfo& scene() const { return scene_; }

 private:
  friend class SceneManager;
  SceneInfo scene_;
  float progress_ = 0.f;
  bool done_ = false;
  bool prepared_ = false;
};

// Scenes by name and build number. A load replaces the current scene, except for the
// objects kept across loads; it takes effect at the end of the current frame, so
// everything the caller sets in the same step is there for the new scene.
class SceneManager {
 public:
  using LoadedSignal = Signal<const SceneInfo&, LoadMode>;

  explicit SceneManager(SceneRuntime& runtime);
  ~SceneManager();

  void define(SceneDefinition def);
  bool has(std::string_view name) const;
  bool has(int build) const;

  // False (and a logged error) for an unknown scene.
  bool load(std::string_view name);
  bool load(int build);
  // Null (and a logged error) for an unknown scene.
  std::shared_ptr<SceneLoad> loadAsync(std::string_view name);
  std::shared_ptr<SceneLoad> loadAsync(int build);

  const SceneInfo& active() const { return active_; }
  [[nodiscard]] LoadedSignal::Subscription onLoaded(LoadedSignal::Callback cb) { return loaded_.subscribe(std::move(cb)); }
  void keepAcrossLoads(SceneObject& object);

  // End of frame: advances asynchronous loads and switches to a scene that is due.
  void update();
  bool busy() const { return pending_.has_value() || !async_.empty(); }

  static SceneManager* current() { return current_; }

 private:
  const SceneDefinition* find(std::string_view name) const;
  const SceneDefinition* find(int build) const;
  bool requestSwitch(const SceneDefinition* def, std::string_view what);
  std::shared_ptr<SceneLoad> startAsync(const SceneDefinition* def, std::string_view what);
  void switchTo(const SceneDefinition& def, LoadMode mode);

  SceneRuntime& runtime_;
  std::vector<SceneDefinition> scenes_;
  SceneInfo active_;
  std::optional<std::size_t> pending_;  // index of a scene to switch to at frame end
  std::vector<std::pair<std::size_t, std::shared_ptr<SceneLoad>>> async_;
  LoadedSignal loaded_;
  static inline SceneManager* current_ = nullptr;
};

inline SceneManager& scenes() { return installed(SceneManager::current(), "the scene manager (engine::scenes())"); }

}  // namespace engine
