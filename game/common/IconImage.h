#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {
class Texture;
}

namespace game {

// The game's icons, drawn from shapes (no picture files): each is a white mask that an
// IconImage tints with its colour.
enum class Icon {
  None, Play, Pause, Gear, ArrowLeft, ArrowRight, Lock, Close, Star, Check, Home, Plus, Ring,
  Heart, Wrench, Video, Reset, ArrowUp, ArrowDown, Dial,
};

// An icon filling its rectangle (keep it square), in its colour, with smooth edges at any
// size up to about 128 px. All icons share one picture, made the first time one is drawn.
class IconImage : public engine::Graphic {
 public:
  Icon icon = Icon::None;

  void paint(engine::UiPainter& painter, const engine::RectFrame& frame) const override;

  // The picture of every icon: a grid of 5 x 5 cells, the icon's number left to right, top
  // to bottom.
  static const std::shared_ptr<engine::Texture>& atlas();
  // One icon as a picture of its own, for an image that fills it (a countdown ring that
  // sweeps round): made the first time it is asked for, then kept.
  static std::shared_ptr<engine::Texture> picture(Icon shape);
};

}  // namespace game
