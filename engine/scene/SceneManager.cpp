/*
 * Keeps the table of known scenes and swaps one for another at the end of a frame. load and
 * loadAsync only record a request, as an index into scenes_, so scenes are defined before loads
 * are requested; update later turns requests into switches. Both kinds of load end in switchTo,
 * which unloads the old objects, builds the new ones and then announces the scene.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/EventLog.h"
#include "engine/core/EventNames.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {

namespace {
std::string quoted(std::string_view name) {
  std::string s;
  s.reserve(name.size() + 2);
  s.push_back('"');
  s.append(name);
  s.push_back('"');
  return s;
}
}  // namespace

const char* loadModeName(LoadMode mode) { return mode == LoadMode::Async ? "async" : "replace"; }

SceneManager::SceneManager(SceneRuntime& runtime) : runtime_(runtime) { current_ = this; }

SceneManager::~SceneManager() {
  if (current_ == this) current_ = nullptr;
}

void SceneManager::define(SceneDefinition def) {
  // Either match removes an entry, so one call can replace two: with A/1 and B/2 stored, defining
  // A/2 drops both. This lets find stop at its first match.
  std::erase_if(scenes_, [&](const SceneDefinition& s) { return s.name == def.name || s.build == def.build; });
  scenes_.push_back(std::move(def));
}

const SceneDefinition* SceneManager::find(std::string_view name) const {
  for (const auto& s : scenes_)
    if (s.name == name) return &s;
  return nullptr;
}

const SceneDefinition* SceneManager::find(int build) const {
  for (const auto& s : scenes_)
    if (s.build == build) return &s;
  return nullptr;
}

bool SceneManager::has(std::string_view name) const { return find(name) != nullptr; }
bool SceneManager::has(int build) const { return find(build) != nullptr; }

bool SceneManager::requestSwitch(const SceneDefinition* def, std::string_view what) {
  if (!def) {
    Log::report(LogLevel::Error, "cannot load scene " + std::string(what) + ": not in the build");
    return false;
  }
  // A second request before update overwrites the first, so the last one wins.
  pending_ = std::size_t(def - scenes_.data());
  return true;
}

bool SceneManager::load(std::string_view name) { return requestSwitch(find(name), quoted(name)); }
bool SceneManager::load(int build) { return requestSwitch(find(build), std::to_string(build)); }

std::shared_ptr<SceneLoad> SceneManager::startAsync(const SceneDefinition* def, std::string_view what) {
  if (!def) {
    Log::report(LogLevel::Error, "cannot load scene " + std::string(what) + ": not in the build");
    return nullptr;
  }
  auto op = std::make_shared<SceneLoad>();
  op->scene_ = {def->name, def->build};
  async_.emplace_back(std::size_t(def - scenes_.data()), op);
  return op;
}

std::shared_ptr<SceneLoad> SceneManager::loadAsync(std::string_view name) {
  return startAsync(find(name), quoted(name));
}

std::shared_ptr<SceneLoad> SceneManager::loadAsync(int build) {
  return startAsync(find(build), std::to_string(build));
}

void SceneManager::keepAcrossLoads(SceneObject& object) { runtime_.keepAcrossLoads(object); }

void SceneManager::update() {
  // Asynchronous loads: one preparation slice a frame, then the switch.
  for (std::size_t i = 0; i < async_.size();) {
    auto [index, op] = async_[i];
    const SceneDefinition& def = scenes_[index];
    // Without a prepare function the load is ready on its first update. Otherwise a result of 0.5
    // gives a progress of 0.45.
    const float p = def.prepare ? std::clamp(def.prepare(), 0.f, 1.f) : 1.f;
    op->progress_ = 0.9f * p;
    if (p < 1.f) {
      ++i;
      continue;
    }
    // The entry leaves before the switch, which may request another load and grow async_. i stays
    // put because the next entry has moved into its place.
    async_.erase(async_.begin() + std::ptrdiff_t(i));
    switchTo(def, LoadMode::Async);
    op->progress_ = 1.f;
    op->done_ = true;
  }
  if (pending_) {
    const std::size_t index = *pending_;
    // Cleared first, so a load requested during the switch survives for the next update.
    pending_.reset();
    switchTo(scenes_[index], LoadMode::Replace);
  }
}

void SceneManager::switchTo(const SceneDefinition& def, LoadMode mode) {
  runtime_.unloadScene();
  // Set before make and the hooks run, so they already read the new scene from active().
  active_ = {def.name, def.build};
  if (Time* t = Time::current()) t->markSceneLoaded();
  {
    // Closes before the event and signal go out, so listeners find the shown objects already
    // created.
    SceneRuntime::BuildScope scope(runtime_);
    if (def.make) def.make();
  }
  emitEvent(ev::SceneLoad, {{"name", def.name}, {"build", def.build}, {"mode", loadModeName(mode)}});
  loaded_.emit(active_, mode);
}

}  // namespace engine
