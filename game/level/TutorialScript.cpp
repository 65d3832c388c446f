/*
 * Steps through the tutorial by one counter: onFirstRun shows step 0, and each accepted press puts
 * out the arrow before the new step, lights that step's own and swaps the text.
 */
#include "game/level/TutorialScript.h"

namespace game {

namespace {

void setShown(const std::vector<engine::Ref<engine::SceneObject>>& arrows, int i, bool shown) {
  if (i < 0 || std::size_t(i) >= arrows.size()) return;
  if (engine::SceneObject* arrow = arrows[std::size_t(i)].get()) arrow->setShown(shown);
}

}  // namespace

void TutorialScript::onFirstRun() {
  count = 0;
  showStep(0);
}

void TutorialScript::Onbuttonclick(std::string _btnName) {
  // Of ten steps, 8 is the last count let through; it becomes 9, the last index of kTexts.
  if (_btnName != "OK" || count > kSteps - 2) return;
  showStep(++count);
}

void TutorialScript::showStep(int n) {
  if (n >= 1) setShown(Arrows, n - 1, false);
  setShown(Arrows, n, true);
  if (engine::TextLabel* text = _Tutorialtext.get()) text->setText(kTexts[std::size_t(n)]);
}

}  // namespace game
