// Scripts press, hold and type through the pointer, as a finger would.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RayBlocker.h"
#include "engine/ui/TextInputField.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiImage.h"
#include "tests/engine/ui/UiFixture.h"

namespace ui_tests {
namespace {

using engine::SceneObject;
using engine::ScriptRunner;

// Script texts run against a small menu, and the outcome is read from the calls the menu's buttons
// make, the touches in the engine's input and the runner's failure text. Levels records those
// calls, and ScriptedFingers builds the menu and steps the engine until a script ends. A script
// line names a button by the method and argument bound to it, so the bindings made in SetUp have
// to agree with the script texts in the tests. The kBlocked table alters the menu around one
// button, and the last test builds a menu of its own without pointer events.
class Levels : public engine::Component {
 public:
  // Calls are kept in order with their arguments, so a comparison also catches a repeated call or
  // one in the wrong order.
  std::vector<std::string> calls;
  void PlayGameLvl(int level) { calls.push_back("PlayGameLvl " + std::to_string(level)); }
  // The cast keeps the text short: 1.f is recorded as "1", where to_string of the float would give
  // "1.000000".
  void BikeAccelForward(float v) { calls.push_back("BikeAccelForward " + std::to_string(int(v))); }
};

class ScriptedFingers : public UiFixture {
 protected:
  // Also called by hand in the kBlocked loop, after the scene is destroyed, so it must set every
  // scene pointer again and not rely on earlier objects.
  void SetUp() override {
    root = &canvas("Menu");
    page = &root->add<Levels>();
    for (int level : {1, 3}) {
      engine::Button& b = button("Level" + std::to_string(level), *root,
                                 {.position = {level * 200.f - 400.f, 0}, .size = {160, 80}});
      // Both buttons share one method and differ only in the bound argument, which is what lets a
      // script tell them apart.
      b.onClick(STUNT_OPERATION(page, Levels, PlayGameLvl), level);
    }
    pedal = &button("Throttle", *root, {.position = {0, -250}, .size = {160, 80}});
    pedal->onPointerDown(STUNT_OPERATION(page, Levels, BikeAccelForward), 1.f);
    pedal->onPointerUp(STUNT_OPERATION(page, Levels, BikeAccelForward), 0.f);
    engine::Log::setStderr(false);
  }
  // The log's stderr switch is static and outlives the test, so it is turned back on here for the
  // tests that follow.
  void TearDown() override {
    engine::Log::setStderr(true);
    UiFixture::TearDown();
  }
  // Loads the text under the name test.txt, which failure messages quote, then runs frames until
  // the engine is asked to quit. The cap of 1000 frames stops a script that never ends from
  // hanging the test. A failed ASSERT here leaves only this helper, not the calling test.
  void play(const std::string& text) {
    auto loaded = runner->load(engine::Script::parse(text, "test.txt").value());
    ASSERT_TRUE(loaded) << loaded.error();
    for (int i = 0; i < 1000 && !engine.quitRequested(); ++i) engine.frame(kFrame);
  }
  // Builds an input field with its label stretched over it. The position is in canvas units from
  // the middle with y up, so {0, -200} is pixel (640, 560) on the 1280 x 720 screen.
  engine::TextInputField& field(const std::string& name, glm::vec2 at) {
    SceneObject& o = image(name, *root, {.position = at, .size = {400, 60}}).object();
    auto& f = o.add<engine::TextInputField>();
    auto& text = box("Text", o, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
    f.textLabel = &text.add<engine::TextLabel>();
    return f;
  }

  // The scene owns these objects; the pointers dangle after destroyAll until SetUp runs again.
  SceneObject* root = nullptr;
  Levels* page = nullptr;
  engine::Button* pedal = nullptr;
};

// Level 3 is pressed before level 1, against the order of creation, so a press that simply took
// the first button with that method would fail.
TEST_F(ScriptedFingers, PressTapsTheButtonBoundWithThatArgument) {
  play("press Levels.PlayGameLvl 3\npress Levels.PlayGameLvl 1\n");
  EXPECT_FALSE(runner->failed()) << runner->failure();
  EXPECT_EQ(page->calls, (std::vector<std::string>{"PlayGameLvl 3", "PlayGameLvl 1"}));
}

TEST_F(ScriptedFingers, HoldKeepsARealFingerOnThePedalUntilItLifts) {
  // The wait keeps the script running after the hold ends, so the lift is seen while the script is
  // still going.
  auto loaded = runner->load(engine::Script::parse("hold Levels.BikeAccelForward 1 for 1\nwait 2\n", "t").value());
  ASSERT_TRUE(loaded);
  // Ten frames fall well inside the one-second hold: the press has been delivered but not yet the
  // release.
  runFrames(10);
  EXPECT_TRUE(pedal->pressed());
  EXPECT_EQ(page->calls, (std::vector<std::string>{"BikeAccelForward 1"}));
  ASSERT_EQ(engine.input().touches().size(), 1u);
  // Fingers made by scripts have ids from kFirstScriptFinger up, so this shows that the touch came
  // from the script.
  EXPECT_GE(engine.input().touches()[0].id, engine::UiEvents::kFirstScriptFinger);
  // Another second on top of the ten frames takes the time past the end of the hold.
  runSeconds(1.0);
  EXPECT_FALSE(pedal->pressed());
  EXPECT_EQ(page->calls, (std::vector<std::string>{"BikeAccelForward 1", "BikeAccelForward 0"}));
  runFrames(2);
  EXPECT_TRUE(engine.input().touches().empty()) << "the finger has gone";
}

// The hold would last five seconds, but the touch must be gone within three frames of the button's
// destruction.
TEST_F(ScriptedFingers, AFingerHoldingAButtonThatGoesIsLifted) {
  ASSERT_TRUE(runner->load(engine::Script::parse("hold Levels.BikeAccelForward 1 for 5\nwait 6\n", "t").value()));
  runFrames(2);
  ASSERT_EQ(engine.input().touches().size(), 1u);
  pedal->object().destroy();
  runFrames(3);
  EXPECT_TRUE(engine.input().touches().empty());
}

// One way to alter the menu, applied to a freshly built scene, with the exact text expected for
// Level3 afterwards.
struct Blocked {
  const char* what;
  std::function<void(SceneObject& root, engine::Button& level3)> change;
  const char* why;  // what whyNotPressable says, and the script's error after "is "
};

// Level3 sits at 3 * 200 - 400 = 200 units right of the middle, so its middle is pixel (840, 360).
// Slid to 1500 units it is at 640 + 1500 = 2140, past the right edge at 1280. The popup row must
// stay first, because the covered-button test takes it by index.
const Blocked kBlocked[] = {
    {"a popup over the button",
     [](SceneObject&, engine::Button&) {
       // The higher sort order puts this canvas above the menu, and the panel spans the whole
       // screen. Its colour is mostly transparent, yet it still stops the finger.
       auto& popup = SceneObject::create("Popup");
       popup.add<engine::Canvas>().sortOrder = 5;
       popup.add<engine::RayBlocker>();
       auto& panel = SceneObject::create("Panel", &popup);
       engine::RectLayout::on(panel).place({.size = {1280, 720}});
       panel.add<engine::UiImage>().color = {0, 0, 0, 0.3f};
     },
     "covered by \"Panel\" at (840, 360)"},
    {"slid off the screen",
     [](SceneObject&, engine::Button& b) { b.object().transform().setLocalPosition({1500.f, 0.f, 0.f}); },
     "off the screen (its middle is at (2140, 360))"},
    {"on a canvas that lets presses through",
     [](SceneObject& root, engine::Button&) { root.get<engine::RayBlocker>()->setEnabled(false); },
     "not under a finger: nothing at its middle (840, 360) takes presses (its canvas \"Menu\" lets presses through)"},
    {"with a graphic that takes no presses",
     [](SceneObject&, engine::Button& b) { b.targetGraphic()->raycastTarget = false; },
     "not under a finger: nothing at its middle (840, 360) takes presses (it has no shown graphic that takes presses)"},
    {"not interactable", [](SceneObject&, engine::Button& b) { b.setInteractable(false); }, "not interactable"},
    {"hidden", [](SceneObject&, engine::Button& b) { b.object().hide(); }, "hidden"},
    {"in reach", [](SceneObject&, engine::Button&) {}, ""},
};

TEST_F(ScriptedFingers, AButtonSaysWhyAFingerWouldNotReachIt) {
  for (const Blocked& c : kBlocked) {
    SCOPED_TRACE(c.what);
    // The test framework has already built one menu, and each row alters its own, so the scene is
    // cleared and rebuilt before every change.
    engine.runtime().destroyAll();
    SetUp();
    engine::Button& level3 = *root->findChild("Level3")->get<engine::Button>();
    c.change(*root, level3);
    // No frame runs between the change and this question, so the answer must come from the scene
    // as it stands now.
    EXPECT_EQ(level3.whyNotPressable(), c.why);
  }
}

TEST_F(ScriptedFingers, PressingACoveredButtonFailsTheRunAndPressesNothing) {
  kBlocked[0].change(*root, *root->findChild("Level3")->get<engine::Button>());
  play("press Levels.PlayGameLvl 3\n");
  EXPECT_TRUE(runner->failed());
  // The message joins the script's name and line, the button and its binding, the same reason
  // whyNotPressable gives, and the line's own text.
  EXPECT_EQ(runner->failure(),
            "test.txt:1: the button \"Level3\" bound to Levels.PlayGameLvl 3 is covered by \"Panel\" at (840, 360) "
            "(in \"press Levels.PlayGameLvl 3\")");
  EXPECT_TRUE(page->calls.empty());
}

TEST_F(ScriptedFingers, TypeTapsTheOnlyFieldShownAndTypesIntoIt) {
  engine::TextInputField& name = field("NameField", {0, 200});
  play("type \"Rider One\"\n");
  EXPECT_FALSE(runner->failed()) << runner->failure();
  EXPECT_EQ(name.text(), "Rider One");
  EXPECT_TRUE(name.isFocused());
  EXPECT_EQ(name.textLabel->text(), "Rider One");
}

TEST_F(ScriptedFingers, TypeWithoutAFieldToTypeIntoFails) {
  play("type abc\n");
  EXPECT_EQ(runner->failure(), "test.txt:1: no text input field is shown to type into (in \"type abc\")");
}

// Neither field has the focus, so the script fails and lists the candidates instead of choosing
// one.
TEST_F(ScriptedFingers, TypeWithSeveralFieldsAndNoneFocusedFails) {
  field("First", {0, 200});
  field("Second", {0, -200});
  play("type abc\n");
  EXPECT_NE(runner->failure().find("several text input fields are shown (\"First\", \"Second\")"), std::string::npos)
      << runner->failure();
}

TEST_F(ScriptedFingers, TypeGoesIntoTheFieldAFingerFocused) {
  field("First", {0, 200});
  engine::TextInputField& second = field("Second", {0, -200});
  // The touch lands on Second, 200 units below the middle: 360 + 200 = 560. The focus it gives
  // lasts into the next script line, which settles which of the two fields gets the text.
  play("touch 640 560\ntype abc\n");
  EXPECT_FALSE(runner->failed()) << runner->failure();
  EXPECT_EQ(second.text(), "abc");
}

// Without the pointer events nothing reaches a UI button, and the script says so.
class NoPointerEvents : public testing_support::EngineFixture {};

TEST_F(NoPointerEvents, PressingAUiButtonFailsWithTheReason) {
  engine::Log::setStderr(false);
  // This fixture brings no runner, so the test adds one itself and leaves UiEvents out.
  auto& runner = engine.addModule<ScriptRunner>(engine);
  auto& root = SceneObject::create("Menu");
  root.add<engine::Canvas>();
  root.add<engine::RayBlocker>();
  auto& page = root.add<Levels>();
  auto& b = SceneObject::create("Level3", &root);
  engine::RectLayout::on(b);
  b.add<engine::UiImage>();
  b.add<engine::Button>().onClick(STUNT_OPERATION(&page, Levels, PlayGameLvl), 3);
  ASSERT_TRUE(runner.load(engine::Script::parse("press Levels.PlayGameLvl 3\n", "t").value()));
  runFrames(3);
  EXPECT_NE(runner.failure().find("out of a finger's reach"), std::string::npos) << runner.failure();
  EXPECT_TRUE(page.calls.empty());
  engine::Log::setStderr(true);
}

}  // namespace
}  // namespace ui_tests
