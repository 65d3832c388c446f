#pragma once

#include "engine/scene/Component.h"

namespace game {

// Puts the game into full-screen mode on its first launch: out of it when created and
// into it a second later, remembered under "EnableFullScreen"; later launches leave the
// screen as the platform has it.
class FullScreenController : public engine::Component {
 public:
  static constexpr float kDelay = 1.f;

  void ShowFullScreen();

  void onCreated() override;
};

}  // namespace game
