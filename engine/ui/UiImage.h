#pragma once

#include <memory>

#include "engine/ui/FillShape.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

// A picture stretched over its rectangle, tinted by its colour; without a picture, a
// rectangle of its colour. A fill shows only part of it (see FillShape): a bar that
// empties from one side, a ring that counts down.
class UiImage : public Graphic {
 public:
  std::shared_ptr<Texture> picture;
  FillMethod fillMethod = FillMethod::None;
  FillOrigin fillOrigin = FillOrigin::Top;
  bool fillClockwise = true;

  float fillAmount() const { return fillAmount_; }
  // Kept within 0..1 (a countdown that runs past its end shows nothing; NaN is 0).
  void setFillAmount(float amount);

  void paint(UiPainter& painter, const RectFrame& frame) const override;

 private:
  float fillAmount_ = 1.f;
};

}  // namespace engine
