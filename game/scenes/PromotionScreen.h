#pragma once

namespace engine {
class SceneObject;
}

namespace game {

// The framework's promotion popups, on a screen over the pages that lives with the ad
// manager for the whole run (under `keptRoot`): the menu ad, the rating and share popups,
// the exit popup (so the back key works in every scene and the feed's pictures can reach
// them whenever they arrive), and the share handler beside them.
void buildPromotionScreen(engine::SceneObject& keptRoot);

// The main menu's promotion buttons on `menuPage`: the more-games tile, the follow row,
// and the rate, share and social-login buttons.
void buildMenuPromotion(engine::SceneObject& menuPage);

}  // namespace game
