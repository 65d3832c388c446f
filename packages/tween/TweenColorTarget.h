#pragma once

#include "engine/core/ColorTarget.h"

namespace tween {

// A graphic whose colour a tween can fade: the engine's UI graphics are ones.
using TweenColorTarget = engine::ColorTarget;

}  // namespace tween
