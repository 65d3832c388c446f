#pragma once

#include "engine/scene/Component.h"

namespace engine {

// On a canvas's object: while enabled, the canvas's graphics catch pointer presses
// (the topmost one under the pointer takes it). A canvas without an enabled ray blocker
// lets presses through to the canvases under it.
class RayBlocker : public Component {};

}  // namespace engine
