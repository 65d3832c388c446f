#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"

namespace game {

// A tutorial overlay stepping through ten hints, each with its arrow: it shows the first
// when it first runs, and its "OK" button moves on one step (the last step stays).
class TutorialScript : public engine::Component {
 public:
  static constexpr int kSteps = 10;
  // The hints by step, exactly as they are shown.
  static constexpr std::array<std::string_view, kSteps> kTexts{
      "Steer ",
      "Accelerate",
      "Brake ",
      "Check your Lap Here.",
      "Check your Time Left Here",
      "Tap to pause the game.",
      "Change Camera Angles Here.",
      "Checkpoints Left.",
      "Nitro Left.",
      "Check your Race Position.",
  };

  std::vector<engine::Ref<engine::SceneObject>> Arrows;  // one per step
  engine::Ref<engine::TextLabel> _Tutorialtext;

  // Called by the tutorial's buttons with their name; only "OK" moves on.
  void Onbuttonclick(std::string _btnName);

  int step() const { return count; }

  void onFirstRun() override;

 private:
  void showStep(int n);

  int count = 0;
};

}  // namespace game
