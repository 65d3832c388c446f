#pragma once

namespace game {

// Builds the menu scene "Menu" (build 1) inside its build scope:
// - the showroom stage: sky, park, the carousel of display models on their podiums (one a
//   vehicle, 20 units apart) and the camera on it;
// - the pages on one screen canvas: the main menu (shown), the showroom with its
//   free-vehicle offer, the level selection and the settings (hidden);
// - over them, the popup canvas: the name page, and the place where the popups that open
//   over the main menu are built;
// - the fade overlay and the loading overlay with its hint line;
// - the menu music source, the full-screen switch of the first launch and the quality
//   level.
void buildMenuScene();

}  // namespace game
