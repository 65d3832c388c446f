// The tutorial's steps, with the help panel that carries it on the first level.
#include <gtest/gtest.h>

#include "engine/ui/TextLabel.h"
#include "game/level/TutorialScript.h"
#include "tests/game/level/LevelFixture.h"

namespace {

using level_testing::LevelFixture;

class Tutorial : public LevelFixture {
 protected:
  // The tutorial is a component of the help panel, so it can be reached only once a level is open.
  game::TutorialScript& tutorial() const { return *level().mg_Help->get<game::TutorialScript>(); }
  // Which arrows are shown, as a string of 0 and 1.
  std::string arrows() const {
    std::string out;
    // One character per arrow in list order, so the position of the 1 is the step being shown.
    for (const auto& a : tutorial().Arrows) out += a->shownSelf() ? '1' : '0';
    return out;
  }
};

TEST_F(Tutorial, ItStartsOnSteerAndEachOkMovesOnOneStepUpToTheLast) {
  openLevel();
  run(1.3);  // the help panel is up
  ASSERT_TRUE(level().mg_Help->shownSelf());
  engine::TextLabel& text = *tutorial()._Tutorialtext;
  EXPECT_EQ(text.text(), "Steer ");
  EXPECT_EQ(arrows(), "1000000000");
  // The button's name is compared with its case, so neither of these may advance the step.
  tutorial().Onbuttonclick("Cancel");
  tutorial().Onbuttonclick("ok");
  EXPECT_EQ(tutorial().step(), 0) << "only \"OK\" moves on";
  // Step 0 is \"Steer \", so the text of step n is at n - 1. Trailing spaces belong to the texts
  // and are compared too.
  const char* texts[] = {"Accelerate",
                         "Brake ",
                         "Check your Lap Here.",
                         "Check your Time Left Here",
                         "Tap to pause the game.",
                         "Change Camera Angles Here.",
                         "Checkpoints Left.",
                         "Nitro Left.",
                         "Check your Race Position."};
  for (int n = 1; n <= 9; ++n) {
    tutorial().Onbuttonclick("OK");
    EXPECT_EQ(text.text(), texts[n - 1]);
    std::string expected(10, '0');
    // Step n lights arrow n, so step 1 expects 0100000000: the previous arrow must go out as the
    // next comes on.
    expected[std::size_t(n)] = '1';
    EXPECT_EQ(arrows(), expected) << "step " << n << ": its arrow alone";
  }
  // Step 9 is the last of the ten, so a further press must not run past the end of the arrows.
  tutorial().Onbuttonclick("OK");
  EXPECT_EQ(tutorial().step(), 9) << "a tenth press changes nothing";
  EXPECT_EQ(text.text(), "Check your Race Position.");
}

}  // namespace
