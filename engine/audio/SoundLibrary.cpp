/*
 * Keeps clips by name, each either finished or as a recipe run on first request. The state of an
 * entry lies in its shared future: not valid means nobody has begun, valid means made or in the
 * making. The first `find` publishes the future under the mutex, then runs the recipe outside it,
 * so other names stay available meanwhile. The background worker simply calls `find` for each name
 * and so shares this path with callers.
 */
#include "engine/audio/SoundLibrary.h"

#include "engine/audio/EngineSounds.h"
#include "engine/audio/ImpactSounds.h"
#include "engine/audio/MusicSounds.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SurfaceSounds.h"
#include "engine/core/Log.h"

namespace engine {

const SoundLibrary& SoundLibrary::standard() {
  // A function-local static is initialised once, even when several threads arrive together.
  static const SoundLibrary library = withStandardRecipes();
  return library;
}

SoundLibrary SoundLibrary::withStandardRecipes() {
  SoundLibrary library;
  const std::pair<std::string_view, Recipe> recipes[] = {
      {kEngineIdle, makeEngineIdleLoop}, {kEngineLow, makeEngineLowLoop},   {kEngineHigh, makeEngineHighLoop},
      {kBoost, makeBoostLoop},           {kGearChange, makeGearChangeSound}, {kCrash, makeCrashSound},
      {kStreetRoll, makeStreetRollLoop}, {kGravelRoll, makeGravelRollLoop}, {kStreetSkid, makeStreetSkidLoop},
      {kGravelSkid, makeGravelSkidLoop}, {kMenuMusic, makeMenuMusic},       {kLevelMusic, makeLevelMusic},
      {kAmbience, makeAmbienceLoop},
  };
  for (const auto& [name, recipe] : recipes) library.add(std::string(name), recipe);
  return library;
}

SoundLibrary::SoundLibrary(SoundLibrary&& other) noexcept {
  const std::lock_guard lock(other.mutex_);
  // Only the map moves; this library has its own mutex and no worker.
  clips_ = std::move(other.clips_);
}

void SoundLibrary::add(std::shared_ptr<const SoundClip> clip) {
  if (!clip) return;
  std::string name = clip->name();
  std::promise<std::shared_ptr<const SoundClip>> made;
  // The promise is fulfilled before its future is stored, so `find` returns this clip without
  // waiting.
  made.set_value(std::move(clip));
  const std::lock_guard lock(mutex_);
  clips_[std::move(name)] = Entry{{}, made.get_future().share()};
}

void SoundLibrary::add(std::string name, Recipe recipe) {
  const std::lock_guard lock(mutex_);
  clips_[std::move(name)] = Entry{std::move(recipe), {}};
}

std::shared_ptr<const SoundClip> SoundLibrary::find(std::string_view name) const {
  std::unique_lock lock(mutex_);
  auto it = clips_.find(name);
  if (it == clips_.end()) {
    lock.unlock();
    Log::report(LogLevel::Warning, "sound: there is no clip named \"" + std::string(name) + "\"");
    return nullptr;
  }
  Entry& entry = it->second;
  if (entry.clip.valid()) {
    // Made, or being made on another thread: wait for it without holding the others up.
    const Made made = entry.clip;
    lock.unlock();
    return made.get();
  }
  // Nobody has begun it: made here, outside the lock, while others wait for this one.
  std::promise<std::shared_ptr<const SoundClip>> making;
  // Must be set before unlocking, or a second caller would find the entry unbegun and start on it
  // too.
  entry.clip = making.get_future().share();
  const Recipe recipe = std::move(entry.recipe);
  lock.unlock();
  std::shared_ptr<const SoundClip> clip = recipe ? recipe() : nullptr;
  // Null is stored as well: a recipe that yields nothing is not tried again.
  making.set_value(clip);
  return clip;
}

void SoundLibrary::makeAllInBackground() const {
  const std::lock_guard lock(mutex_);
  // A worker that has finished stays joinable, so the thread is started only once.
  if (worker_.joinable()) return;
  worker_ = std::jthread([this](const std::stop_token& stop) {
    // `names` returns a copy, so the mutex is not held while clips are made.
    for (const std::string& name : names()) {
      if (stop.stop_requested()) return;
      find(name);
    }
  });
}

bool SoundLibrary::contains(std::string_view name) const {
  const std::lock_guard lock(mutex_);
  return clips_.find(name) != clips_.end();
}

std::vector<std::string> SoundLibrary::names() const {
  const std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (const auto& [name, entry] : clips_) out.push_back(name);
  return out;
}

}  // namespace engine
