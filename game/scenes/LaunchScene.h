#pragma once

namespace game {

// Builds the launch scene (build 0): the "AdManager" object, kept across scene loads, with
// its configuration asset and settings read from the content folder, its loading screen
// ("Loading" with the "LoadingTxt" label, hidden until the ad manager first runs) and the
// camera object the unlock-by-video popup uses; beside it the ad network adapter (its ad
// units from the content folder), the analytics client and the ad-break waiting popup.
// Runs inside the scene's build scope.
void buildLaunchScene();

// The launch loading screen on its own, shown at once, its bar empty and its label not
// yet written: the game's first frame, put on screen before it reads its content or opens
// its store. Loading the launch scene replaces it with the ad manager's, which looks the
// same and counts.
void showStartScreen();

}  // namespace game
