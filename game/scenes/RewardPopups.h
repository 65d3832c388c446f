#pragma once

namespace engine {
class SceneObject;
}

namespace game {

// The reward popups and where they sit.
//
// Over the menu scene's main menu (on its popup canvas): the welcome gift, the daily gift
// and the offline earnings, with the clock bookkeeping and MenuBonusOffers, which opens
// them when the menu first shows after launch.
void buildMenuBonuses(engine::SceneObject& popupScreen);

// On the launch scene's kept object, so they are there in every scene: the gift box, the
// coins-added popup and the unlock-by-video popup (the ad manager opens them after levels)
// on a canvas over the pages, and the toast over everything but a shown ad. `upgradesRig` is
// the ad manager's Upgrades_N_Camera: its camera, light and podium with the upgrades on
// offer go under it.
void buildKeptRewardPopups(engine::SceneObject& keptRoot, engine::SceneObject& upgradesRig);

}  // namespace game
