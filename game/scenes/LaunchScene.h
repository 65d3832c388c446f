#pragma once

namespace game {

// Builds the launch scene (build 0): the "AdManager" object, kept across scene loads, with
// its configuration asset and settings read from the content folder, its loading screen
// ("Loading" with the "LoadingTxt" label, hidden until the ad manager first runs) and the
// camera object the unlock-by-video popup uses; beside it the ad network adapter (its ad
// units from the content folder), the analytics client and the ad-break waiting popup.
// Runs inside the scene's build scope.
void buildLaunchScene();

}  // namespace game
