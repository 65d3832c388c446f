#pragma once

#include "engine/scene/Component.h"

namespace engine {

// While enabled, what is below its object paints, and takes presses, only inside its
// object's rectangle (as seen on the screen, as an upright rectangle): the viewport of
// a scrolling list.
class RectMask : public Component {};

}  // namespace engine
