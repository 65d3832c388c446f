// Which graphic a pointer lands on, and what the pointer target it reaches is told.
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RayBlocker.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiHit.h"
#include "engine/ui/UiImage.h"
#include "tests/engine/ui/UiFixture.h"

namespace ui_tests {
namespace {

using engine::SceneObject;

// Drives pointers over canvases and checks who receives them. The first half asks directly for the
// graphic under a point, starting each case from a newly built stack of two canvases. The second
// half sends presses, moves and releases through the fixture, mostly to buttons whose operations
// write to a page's list of calls, so the order and arguments of what ran can be compared. A
// target keeps its pointer from press to release, and a click also needs the release to be over
// it.
constexpr glm::vec2 kMiddle{640.f, 360.f};

// Two canvases over the middle of the screen: "Back" (order 0) holds a large "Under" and,
// made after it, a smaller "UnderSibling"; "Front" (order 1, made last) holds "Over".
struct Stack {
  SceneObject* back;
  SceneObject* front;
  engine::UiImage* under;
  engine::UiImage* underSibling;
  engine::UiImage* over;
};

// change runs on a freshly built stack; the point tried is the middle of the screen, where all
// three graphics overlap at first, unless at says otherwise.
struct HitCase {
  const char* what;
  std::function<void(Stack&)> change;
  const char* lands;  // the graphic's object, or nullptr for none
  glm::vec2 at = kMiddle;
};

const HitCase kHits[] = {
    {"the higher canvas is on top", [](Stack&) {}, "Over"},
    {"a hidden graphic is passed over", [](Stack& s) { s.over->object().hide(); }, "UnderSibling"},
    {"a disabled graphic is passed over", [](Stack& s) { s.over->setEnabled(false); }, "UnderSibling"},
    {"a graphic that is no ray target is passed over", [](Stack& s) { s.over->raycastTarget = false; }, "UnderSibling"},
    {"a disabled ray blocker lets presses through",
     [](Stack& s) { s.front->get<engine::RayBlocker>()->setEnabled(false); }, "UnderSibling"},
    {"a disabled canvas takes nothing", [](Stack& s) { s.front->get<engine::Canvas>()->setEnabled(false); },
     "UnderSibling"},
    {"a lower sort order goes under, though made later",
     [](Stack& s) { s.front->get<engine::Canvas>()->sortOrder = -1; }, "UnderSibling"},
    {"with equal orders the canvas made later is on top",
     [](Stack& s) { s.front->get<engine::Canvas>()->sortOrder = 0; }, "Over"},
    {"a later sibling is over an earlier one", [](Stack& s) { s.front->hide(); }, "UnderSibling"},
    {"the bigger one is reached beside the smaller",
     [](Stack&) {}, "Under", {640.f + 150.f, 360.f}},
    {"outside every graphic there is nothing", [](Stack&) {}, nullptr, {5.f, 5.f}},
    {"a rect mask cuts off what lies outside it",
     [](Stack& s) {
       // Over moves into a viewport on the left half of the screen; the middle is outside it.
       auto& viewport = *s.over->object().parent();
       viewport.add<engine::RectMask>();
       engine::RectLayout::on(viewport).place({.anchorMin = {0, 0}, .anchorMax = {0.5f, 1}, .pivot = {0, 0.5f},
                                               .size = {0, 0}});
       s.over->object().get<engine::RectLayout>()->setAnchoredPosition({0.f, 0.f});
     },
     "UnderSibling"},
};

class Hits : public UiFixture {
 protected:
  Stack stack() {
    Stack s;
    s.back = &canvas("Back", 0);
    // Under spans x 440 to 840, UnderSibling 590 to 690 and Over 540 to 740, so the case at x =
    // 790 can reach only Under.
    s.under = &image("Under", *s.back, {.size = {400, 400}});
    s.underSibling = &image("UnderSibling", *s.back, {.size = {100, 100}});
    s.front = &canvas("Front", 1);
    // Anchored to all four sides with size 0, the group fills the canvas; size is what is added to
    // the anchored span.
    SceneObject& group = box("Group", *s.front, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
    s.over = &image("Over", group, {.size = {200, 200}});
    return s;
  }
};

TEST_F(Hits, TheTopmostShownEnabledRayTargetOfABlockingCanvasTakesThePress) {
  for (const HitCase& c : kHits) {
    SCOPED_TRACE(c.what);
    Stack s = stack();
    c.change(s);
    const engine::UiHit hit = engine::UiHit::at(engine.runtime(), c.at);
    if (!c.lands) {
      EXPECT_EQ(hit.graphic, nullptr);
    } else {
      ASSERT_NE(hit.graphic, nullptr);
      EXPECT_EQ(hit.graphic->object().name(), c.lands);
    }
    // Leftover canvases would take hits meant for the next case's stack. The pointers in s dangle
    // from here on.
    engine.runtime().destroyAll();
  }
}

// A page whose operations buttons are bound to.
class Page : public engine::Component {
 public:
  // In the order they ran, with the argument in the text; Accel cuts its value to a whole number,
  // so 1.0 reads "Accel 1".
  std::vector<std::string> calls;
  void Play(int level) { calls.push_back("Play " + std::to_string(level)); }
  void Accel(float v) { calls.push_back("Accel " + std::to_string(int(v))); }
  void Close() { calls.push_back("Close"); }
};

class Presses : public UiFixture {
 protected:
  // Positions count from the middle of the screen: Play spans x 360 to 520 and the pedal 760 to
  // 920, both y 320 to 400. Play is bound to the click, the pedal to down and up, so the calls
  // show which of the events ran.
  void SetUp() override {
    root = &canvas("Canvas");
    page = &root->add<Page>();
    play = &button("PlayBtn", *root, {.position = {-200, 0}, .size = {160, 80}});
    play->onClick(STUNT_OPERATION(page, Page, Play), 3);
    pedal = &button("Pedal", *root, {.position = {200, 0}, .size = {160, 80}});
    pedal->onPointerDown(STUNT_OPERATION(page, Page, Accel), 1.f);
    pedal->onPointerUp(STUNT_OPERATION(page, Page, Accel), 0.f);
  }
  SceneObject* root = nullptr;
  Page* page = nullptr;
  engine::Button* play = nullptr;
  engine::Button* pedal = nullptr;
  const glm::vec2 playAt{440.f, 360.f}, pedalAt{840.f, 360.f};
};

TEST_F(Presses, ATapWithinOneFrameClicksTheButtonWithItsArgument) {
  tap(playAt);
  EXPECT_EQ(page->calls, (std::vector<std::string>{"Play 3"}));
  tap({640.f, 360.f});  // between the buttons
  EXPECT_EQ(page->calls.size(), 1u);
}

TEST_F(Presses, AScriptsFingersMovedBetweenFramesComeDownAndLiftInTheNext) {
  // These calls only ask for finger changes; the next frame delivers them in the order asked. The
  // tap goes down and up within it, while the pedal stays held until fingerUp.
  play->fingerTap();
  pedal->fingerDown();
  EXPECT_TRUE(page->calls.empty()) << "not before the next frame's input";
  runFrames(1);
  EXPECT_EQ(page->calls, (std::vector<std::string>{"Play 3", "Accel 1"}));
  pedal->fingerUp();
  runFrames(1);
  EXPECT_EQ(page->calls.back(), "Accel 0");
  EXPECT_FALSE(pedal->pressed());
}

TEST_F(Presses, DownAndUpRunTheirBindingsAndOnlyAReleaseOverTheButtonClicks) {
  down(1, pedalAt);
  EXPECT_EQ(page->calls, (std::vector<std::string>{"Accel 1"}));
  EXPECT_TRUE(pedal->pressed());
  // The graphic's own colour is white, so the painted colour equals the tint.
  EXPECT_EQ(pedal->targetGraphic()->paintedColor(), pedal->pressedTint);
  // Unlike the click, the up binding must run wherever the finger lifts, or a pedal would stay at
  // its last value.
  up(1, pedalAt + glm::vec2(0.f, 200.f));  // lifted off the pedal: still its release
  EXPECT_EQ(page->calls, (std::vector<std::string>{"Accel 1", "Accel 0"}));
  EXPECT_FALSE(pedal->pressed());
  EXPECT_EQ(pedal->targetGraphic()->paintedColor(), glm::vec4(1.f));

  down(1, playAt);
  move(1, playAt + glm::vec2(0.f, 200.f));
  up(1, playAt + glm::vec2(0.f, 200.f));
  EXPECT_EQ(page->calls.size(), 2u) << "slid off before lifting: no click";
  down(1, playAt);
  move(1, playAt + glm::vec2(0.f, 200.f));
  // Only where the finger lifts decides: 10 to the right is still within the button's half width
  // of 80.
  up(1, playAt + glm::vec2(10.f, 0.f));
  EXPECT_EQ(page->calls.back(), "Play 3") << "back over it when lifted: a click";
}

TEST_F(Presses, TheSameTouchComingDownAgainLetsGoOfWhatItHeld) {
  down(1, pedalAt);
  // The pointer number is already in use, so the pedal is released first: its Accel 0 comes before
  // Play's click.
  down(1, playAt);  // no release came between
  EXPECT_FALSE(pedal->pressed());
  EXPECT_TRUE(play->pressed());
  up(1, playAt);
  EXPECT_EQ(page->calls, (std::vector<std::string>{"Accel 1", "Accel 0", "Play 3"}));
}

TEST_F(Presses, TwoFingersHoldTwoButtonsAtOnce) {
  down(1, pedalAt);
  // What is held is kept for each pointer number, so lifting 2 leaves the pedal's hold by 1 alone.
  down(2, playAt);
  EXPECT_TRUE(pedal->pressed());
  EXPECT_TRUE(play->pressed());
  up(2, playAt);
  EXPECT_TRUE(pedal->pressed()) << "the other finger still holds the pedal";
  up(1, pedalAt);
  EXPECT_EQ(page->calls, (std::vector<std::string>{"Accel 1", "Play 3", "Accel 0"}));
}

TEST_F(Presses, ANonInteractableButtonIsTintedAndTakesThePressWithoutActing) {
  // A panel under the button with a button of its own: the press must not fall through to it.
  auto& under = canvas("Under", -1);
  // It fills the whole screen beneath Play, so a press let through would show up as a Close call.
  engine::Button& behind = button("Behind", under, {.size = {1280, 720}});
  behind.onClick(STUNT_OPERATION(page, Page, Close));
  play->setInteractable(false);
  EXPECT_EQ(play->targetGraphic()->paintedColor(), play->disabledTint);
  tap(playAt);
  EXPECT_TRUE(page->calls.empty());
  play->setInteractable(true);
  tap(playAt);
  EXPECT_EQ(page->calls, (std::vector<std::string>{"Play 3"}));
  // Below Play, whose bottom edge is at 400: the button behind does answer here, which shows that
  // the empty list above came from Play taking the press.
  tap({640.f, 600.f});
  EXPECT_EQ(page->calls.back(), "Close");
}

TEST_F(Presses, APressOnAButtonsLabelGoesToTheButton) {
  // The label fills the button and lies over it, so it is what the press hits first and the press
  // has to be passed up to its parent.
  auto& label = SceneObject::create("Text", &play->object());
  engine::RectLayout::on(label).place({.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
  label.add<engine::TextLabel>().setText("Play");
  tap(playAt);
  EXPECT_EQ(page->calls, (std::vector<std::string>{"Play 3"}));
}

// Records what the pointer events tell it.
class DragRecorder : public engine::Component, public engine::PointerTarget {
 public:
  std::vector<std::string> seen;
  // events[i] is the copy that belongs to seen[i].
  std::vector<engine::PointerEvent> events;
  void onPress(const engine::PointerEvent& e) override { note("down", e); }
  void onDrag(const engine::PointerEvent& e) override { note("drag", e); }
  void onRelease(const engine::PointerEvent& e) override { note("up", e); }
  void onClicked(const engine::PointerEvent& e) override { note("click", e); }

 private:
  void note(const char* what, const engine::PointerEvent& e) {
    seen.push_back(what);
    events.push_back(e);
  }
};

TEST_F(Presses, TheTargetPressedGetsTheDragsWhereverThePointerGoesAndItsRelease) {
  // Position y grows upwards and screen y downwards, so -250 puts the pad's middle at y = 360 +
  // 250 = 610.
  engine::UiImage& pad = image("Pad", *root, {.position = {0, -250}, .size = {200, 200}});
  auto& rec = pad.object().add<DragRecorder>();
  down(3, {640.f, 610.f});
  move(3, {700.f, 610.f});
  move(3, {1200.f, 100.f});  // far outside the pad, over another button
  up(3, {1200.f, 100.f});
  EXPECT_EQ(rec.seen, (std::vector<std::string>{"down", "drag", "drag", "up"}));
  // A delta is counted from the pointer's previous place, 700 - 640 = 60, while pressPosition
  // stays where the press began.
  EXPECT_EQ(rec.events[1].delta, glm::vec2(60.f, 0.f));
  EXPECT_EQ(rec.events[2].pressPosition, glm::vec2(640.f, 610.f));
  EXPECT_EQ(rec.events[2].pressCamera, nullptr) << "a screen canvas has no camera";
  EXPECT_EQ(rec.events[0].pressed, &pad);
  EXPECT_TRUE(page->calls.empty()) << "the button under the lifted finger got nothing";

  tap({640.f, 610.f});
  EXPECT_EQ(rec.seen.back(), "click");
}

}  // namespace
}  // namespace ui_tests
