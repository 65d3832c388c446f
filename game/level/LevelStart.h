#pragma once

#include <string>

namespace game {

// A level started straight from the launch, without the menus (`stuntrider --level N
// [--vehicle NAME] [--course NAME] [--bot]`), for players who want to jump in and for tests: it
// sets what the level selection and the showroom would have set and loads the level scene
// where the launch would load the menu.
struct LevelStart {
  int level = 1;
  std::string vehicle;  // empty: the showroom's current vehicle (the first at a fresh start)
  std::string course;   // empty: the level's own course
  bool bot = false;      // the bot rider rides it (--bot)

  // Why it cannot be played -- a level outside 1 .. TotalLevels, a vehicle that is not one
  // of the showroom's, a course name that is no name or has no file -- or nothing.
  std::string whyNot() const;

  // The level, its reward (the level selection's), the vehicle (and its showroom place)
  // and the course are set, and the level scene loads once the launch scene is in.
  void begin() const;
};

}  // namespace game
