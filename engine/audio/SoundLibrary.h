#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

class SoundClip;

// Clips by name. The standard library holds every sound the game is made with,
// synthesised in code, so the game ships no sound files. A clip given as a recipe is
// synthesised the first time it is asked for and kept from then on, so a run pays only
// for the sounds it uses; or, while a player looks at the loading screen, all of them on
// a worker (makeAllInBackground), so building the first vehicle does not wait for its
// sounds.
class SoundLibrary {
 public:
  using Recipe = std::function<std::shared_ptr<const SoundClip>()>;

  // Names of the standard clips.
  static constexpr std::string_view kEngineIdle = "EngineIdle";  // loops; pitch follows rpm
  static constexpr std::string_view kEngineLow = "EngineLow";
  static constexpr std::string_view kEngineHigh = "EngineHigh";
  static constexpr std::string_view kBoost = "Boost";            // loop
  static constexpr std::string_view kGearChange = "GearChange";  // once
  static constexpr std::string_view kCrash = "Crash";            // once
  static constexpr std::string_view kStreetRoll = "RollStreet";  // loops: rolling and skidding wheels
  static constexpr std::string_view kGravelRoll = "RollGravel";
  static constexpr std::string_view kStreetSkid = "SkidStreet";
  static constexpr std::string_view kGravelSkid = "SkidGravel";
  static constexpr std::string_view kMenuMusic = "MenuMusic";    // loops
  static constexpr std::string_view kLevelMusic = "LevelMusic";
  static constexpr std::string_view kAmbience = "Ambience";

  // The standard clips, shared by the whole process.
  static const SoundLibrary& standard();
  // A library of the standard recipes, nothing synthesised yet.
  static SoundLibrary withStandardRecipes();

  SoundLibrary() = default;
  // Moves the clips and recipes (not a worker: move a library before it has one).
  SoundLibrary(SoundLibrary&& other) noexcept;
  SoundLibrary& operator=(SoundLibrary&&) = delete;

  // Adds a clip under its name, replacing one of the same name.
  void add(std::shared_ptr<const SoundClip> clip);
  // Adds a clip made when first asked for.
  void add(std::string name, Recipe recipe);
  // The clip of that name; none, with a report naming it, when there is no such clip. A
  // clip being made on another thread is waited for.
  std::shared_ptr<const SoundClip> find(std::string_view name) const;
  // Makes every clip not made yet, one after another, on a thread of its own, and returns
  // at once; again, it does nothing. The thread stops after the clip in hand when the
  // library goes.
  void makeAllInBackground() const;
  bool contains(std::string_view name) const;
  std::vector<std::string> names() const;

 private:
  using Made = std::shared_future<std::shared_ptr<const SoundClip>>;
  struct Entry {
    Recipe recipe;
    Made clip;  // valid once someone has begun to make it
  };
  mutable std::mutex mutex_;  // the standard library is shared; clips are made on demand
  mutable std::map<std::string, Entry, std::less<>> clips_;
  mutable std::jthread worker_;  // last: it stops and is joined before the clips go
};

}  // namespace engine
