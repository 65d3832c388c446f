#pragma once

namespace engine {
class SceneObject;
}

// How the framework's popups come on screen, on the tween package.
namespace game::popup_motion {

// The panel drops into its place from `distance` units above (local), springy.
void slideInFromAbove(engine::SceneObject& panel, float distance, float seconds);
// A button (a close button that must not be pressed too soon) is put back to full size
// and then grows from nothing after `delay` seconds, springy; until then it has no size, so
// a press there lands on what lies under it.
void growInAfter(engine::SceneObject& button, float delay, float seconds);

}  // namespace game::popup_motion
