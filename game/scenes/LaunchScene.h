#pragma once

#include <string>

namespace game {

// Builds the launch scene (build 0): the "AdManager" object, kept across scene loads, with
// its configuration asset and settings read from the content folder, its loading screen
// ("Loading" with the "LoadingTxt" label, hidden until the ad manager first runs) and the
// camera object the unlock-by-video popup uses; beside it the ad network adapter (its ad
// units from the content folder), the analytics client, the ad-break waiting popup and the
// "XMLReader" object with the feed reader, the promotion popups (PromotionScreen.h) and the
// reminder handler. A `feedBase` (a tester's) replaces the feed
// addresses of the settings. Runs inside the scene's build scope.
void buildLaunchScene(const std::string& feedBase = {});

// The launch loading screen on its own, shown at once, its bar empty and its label not
// yet written: the game's first frame, put on screen before it reads its content or opens
// its store. Loading the launch scene replaces it with the ad manager's, which looks the
// same and counts.
void showStartScreen();

}  // namespace game
