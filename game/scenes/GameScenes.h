#pragma once

namespace engine {
class SceneManager;
class TemplateLibrary;
}  // namespace engine

namespace game {

// The game's scenes by name and build number: the launch scene (0), "Menu" (1) and
// "FinalScene" (2); the vehicle templates ("Vehicles/<name>", BikeTemplate.h) and the
// props' templates ("Props/Brick", PropTemplates.h).
void defineScenes(engine::SceneManager& scenes, engine::TemplateLibrary& templates);

}  // namespace game
