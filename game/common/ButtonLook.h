#pragma once

#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class Graphic;
}  // namespace engine

namespace game {

// The look of a button's states, on the button's object: pressed, the button shrinks to
// 96 % (its pill darkens by the button's own tint); not interactable, the whole button --
// pill, label and icon -- is drawn at 40 % opacity. It follows the button's state each
// frame, however it changed (a page making it non-interactable, a finger, a script).
// A page may also draw the whole button at a lower opacity of its own (the previous button
// at the start of a list, half-seen but still pressable).
class ButtonLook : public engine::Component {
 public:
  // The opacity the page gives the whole button, 0..1 (1 unless set), times 40 % while
  // it is not interactable.
  float opacity() const { return opacity_; }
  void setOpacity(float opacity);

  void onFirstRun() override;
  void onFrame() override;

 private:
  void apply(bool pressed, bool disabled);
  void fade();

  engine::Ref<engine::Button> button_;
  glm::vec3 baseScale_{1.f};
  bool pressed_ = false;
  bool disabled_ = false;
  float opacity_ = 1.f;
  struct Faded {
    engine::Ref<engine::Graphic> graphic;
    float alpha;
  };
  std::vector<Faded> faded_;  // the graphics drawn dimmer, with their own opacity
};

}  // namespace game
