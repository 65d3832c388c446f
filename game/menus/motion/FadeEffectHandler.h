#pragma once

#include "engine/scene/Component.h"

namespace game {

// Fades the picture or text on its object each time the object is shown: its opacity
// starts at 0 (FadeIn) or 1 (fadeOut) and runs evenly to `fadeAmount` over `fadeTime`, after
// `fadeDelay`; its colour stays. It never hides the object: whoever shows it hides it.
class FadeEffectHandler : public engine::Component {
 public:
  enum class eFADE_MODE { FadeIn = 0, fadeOut = 1 };

  eFADE_MODE _fademode = eFADE_MODE::FadeIn;
  float fadeAmount = 1.f;
  float fadeTime = 0.5f;
  float fadeDelay = 0.f;

  // When the fade is over, counted from the showing.
  float seconds() const { return fadeDelay + fadeTime; }

  void onShown() override;
};

}  // namespace game
