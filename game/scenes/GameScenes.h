#pragma once

namespace engine {
class SceneManager;
class TemplateLibrary;
}  // namespace engine

#include <string>

namespace game {

// What a run may change in the game from outside (the command line).
struct GameOptions {
  // Where the feeds come from instead of the publisher's hosts (AdManagerSettings::takeFeedsFrom).
  std::string feedBase;
};

// The game's scenes by name and build number: the launch scene (0), "Menu" (1) and
// "FinalScene" (2); the vehicle templates ("Vehicles/<name>", BikeTemplate.h) and the
// props' templates ("Props/Brick", PropTemplates.h).
void defineScenes(engine::SceneManager& scenes, engine::TemplateLibrary& templates, const GameOptions& options = {});

}  // namespace game
