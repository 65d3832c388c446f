#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SoundClip;

// Clips by name. The standard library holds every sound the game is made with,
// synthesised in code, so the game ships no sound files. A clip given as a recipe is
// synthesised the first time it is asked for (while the scene that uses it is built) and
// kept from then on, so a run pays only for the sounds it uses.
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
  SoundLibrary(SoundLibrary&& other) noexcept;
  SoundLibrary& operator=(SoundLibrary&&) = delete;

  // Adds a clip under its name, replacing one of the same name.
  void add(std::shared_ptr<const SoundClip> clip);
  // Adds a clip made when first asked for.
  void add(std::string name, Recipe recipe);
  // The clip of that name; none, with a report naming it, when there is no such clip.
  std::shared_ptr<const SoundClip> find(std::string_view name) const;
  bool contains(std::string_view name) const;
  std::vector<std::string> names() const;

 private:
  struct Entry {
    Recipe recipe;
    std::shared_ptr<const SoundClip> clip;
  };
  mutable std::mutex mutex_;  // the standard library is shared; clips are made on demand
  mutable std::map<std::string, Entry, std::less<>> clips_;
};

}  // namespace engine
