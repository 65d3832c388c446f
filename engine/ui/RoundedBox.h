#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

// A rectangle of its colour with rounded corners: a pill once the radius reaches half its
// height, a disc when it is square as well. The edge is smooth at any size. With
// `softness` the edge instead fades out over that many units on either side of it: a soft
// drop shadow, or a glow.
//
// It paints nine quads of one disc picture made in memory the first time (the corners are
// its quarters, the sides and the middle its centre lines stretched), so boxes of any size
// share one texture and the UI pass needs nothing of its own for them.
class RoundedBox : public Graphic {
 public:
  float cornerRadius = 16.f;  // UI units; at most half the shorter side
  float softness = 0.f;       // UI units the edge fades over (0: a crisp edge)

  void paint(UiPainter& painter, const RectFrame& frame) const override;

  // The picture the boxes paint with: a crisp disc on the left half, a soft one on the
  // right, white, with the coverage in alpha.
  static const std::shared_ptr<Texture>& discs();
};

}  // namespace engine
