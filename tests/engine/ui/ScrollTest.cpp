// The scroll bar's value and handle, dragging it, and the scroll view it moves.
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiHit.h"
#include "engine/ui/UiImage.h"
#include "tests/engine/ui/UiFixture.h"

namespace ui_tests {
namespace {

using engine::RectLayout;
using engine::ScrollBar;
using engine::SceneObject;

class Scrolling : public UiFixture {
 protected:
  // A bar 400 x 40 in the middle of the screen (x 440..840 pixels), its handle a fifth long.
  ScrollBar& bar(ScrollBar::Direction direction = ScrollBar::Direction::LeftToRight) {
    root = &canvas("Canvas");
    const bool vertical = direction == ScrollBar::Direction::BottomToTop || direction == ScrollBar::Direction::TopToBottom;
    SceneObject& b = image("Bar", *root, {.size = vertical ? glm::vec2(40, 400) : glm::vec2(400, 40)}).object();
    ScrollBar& s = b.add<ScrollBar>();
    s.direction = direction;
    s.handle = &RectLayout::on(image("Handle", b, {.size = {0, 0}}, {0.2f, 0.2f, 0.2f, 1.f}).object());
    s.setSize(0.2f);
    s.onValueChanged.push_back([this](float v) { heard.push_back(v); });
    return s;
  }
  SceneObject* root = nullptr;
  std::vector<float> heard;
};

struct HandleCase {
  ScrollBar::Direction direction;
  float value;
  glm::vec2 anchorMin, anchorMax;
};

const HandleCase kHandles[] = {
    {ScrollBar::Direction::LeftToRight, 0.f, {0.f, 0.f}, {0.2f, 1.f}},
    {ScrollBar::Direction::LeftToRight, 1.f, {0.8f, 0.f}, {1.f, 1.f}},
    {ScrollBar::Direction::RightToLeft, 0.f, {0.8f, 0.f}, {1.f, 1.f}},
    {ScrollBar::Direction::BottomToTop, 0.5f, {0.f, 0.4f}, {1.f, 0.6f}},
    {ScrollBar::Direction::TopToBottom, 0.f, {0.f, 0.8f}, {1.f, 1.f}},  // a list that starts at the top
    {ScrollBar::Direction::TopToBottom, 7.f / 15.f, {0.f, 0.8f - 0.8f * 7.f / 15.f}, {1.f, 1.f - 0.8f * 7.f / 15.f}},
};

TEST_F(Scrolling, TheValueSaysWhereTheHandleIsFromWhereTheDirectionStarts) {
  for (const HandleCase& c : kHandles) {
    SCOPED_TRACE(testing::Message() << "direction " << int(c.direction) << " value " << c.value);
    ScrollBar& s = bar(c.direction);
    s.setValue(0.3f);
    s.setValue(c.value);
    const RectLayout& h = *s.handle;
    EXPECT_NEAR(h.anchorMin().x, c.anchorMin.x, 1e-6f);
    EXPECT_NEAR(h.anchorMin().y, c.anchorMin.y, 1e-6f);
    EXPECT_NEAR(h.anchorMax().x, c.anchorMax.x, 1e-6f);
    EXPECT_NEAR(h.anchorMax().y, c.anchorMax.y, 1e-6f);
    engine.runtime().destroyAll();
  }
}

TEST_F(Scrolling, TheValueIsKeptWithinZeroAndOneAndListenersHearOfChanges) {
  ScrollBar& s = bar();
  s.setValue(15.f / 15.f);
  EXPECT_EQ(s.value(), 1.f) << "all fifteen levels open: exactly the end";
  s.setValue(1.f);
  s.setValue(-2.f);
  s.setValue(std::nanf(""));
  EXPECT_EQ(heard, (std::vector<float>{1.f, 0.f})) << "a value that does not change is not heard";
}

TEST_F(Scrolling, DraggingTheHandleMovesItWithThePointerAndAPressBesideItJumps) {
  ScrollBar& s = bar();
  // The handle covers x 440..520; grabbed 20 px right of its middle, moved 160 px right.
  down(1, {500.f, 360.f});
  EXPECT_EQ(s.value(), 0.f) << "grabbing the handle does not move it";
  move(1, {660.f, 360.f});
  EXPECT_NEAR(s.value(), 0.5f, 1e-5f);
  move(1, {2000.f, 360.f});
  EXPECT_EQ(s.value(), 1.f);
  up(1, {2000.f, 360.f});
  // A press on the bar beside the handle brings the handle's middle under the pointer.
  tap({640.f, 360.f});
  EXPECT_NEAR(s.value(), 0.5f, 1e-5f);
  s.interactable = false;
  tap({460.f, 360.f});
  EXPECT_NEAR(s.value(), 0.5f, 1e-5f);
}

TEST_F(Scrolling, AVerticalBarFromTheTopGoesDownAsTheValueGrows) {
  ScrollBar& s = bar(ScrollBar::Direction::TopToBottom);
  // 400 units tall from y 160 to 560 pixels; the handle (80 tall) starts at the top.
  down(1, {640.f, 200.f});
  move(1, {640.f, 360.f});  // the handle's middle to the bar's middle
  EXPECT_NEAR(s.value(), 0.5f, 1e-5f);
  up(1, {640.f, 360.f});
}

class ScrollList : public Scrolling {
 protected:
  // A 400 x 200 viewport in the middle holding a row of ten 100-unit tiles (1000 wide).
  void SetUp() override {
    // Built as a scene is: the view's hooks run once its fields are set.
    engine::SceneRuntime::BuildScope scope(engine.runtime());
    ScrollBar& s = bar();
    scrollBar = &s;
    s.object().get<RectLayout>()->setAnchoredPosition({0.f, -200.f});
    SceneObject& viewport = image("Viewport", *root, {.size = {400, 200}}, {0, 0, 0, 0.5f}).object();
    viewport.add<engine::RectMask>();
    view = &viewport.add<engine::ScrollView>();
    view->vertical = false;
    SceneObject& content = box("Content", viewport, {.size = {1000, 200}});
    for (int i = 0; i < 10; ++i)
      tiles.push_back(&button("Tile" + std::to_string(i), content,
                              {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pivot = {0, 0.5f},
                               .position = {i * 100.f, 0.f}, .size = {100, 200}}));
    view->content = content.get<RectLayout>();
    view->horizontalBar = &s;
  }
  // The tile a press at the viewport's left end (pixel 450) lands on.
  std::string tileAtLeft() {
    const engine::UiHit hit = engine::UiHit::at(engine.runtime(), {450.f, 360.f});
    return hit.graphic ? hit.graphic->object().name() : "";
  }
  ScrollBar* scrollBar = nullptr;
  engine::ScrollView* view = nullptr;
  std::vector<engine::Button*> tiles;
};

TEST_F(ScrollList, TheListStartsAtItsLeftAndTheBarScrollsIt) {
  EXPECT_EQ(tileAtLeft(), "Tile0");
  scrollBar->setValue(1.f);
  EXPECT_EQ(view->position().x, 1.f);
  EXPECT_EQ(tileAtLeft(), "Tile6") << "the last four tiles fill the viewport";
  scrollBar->setValue(0.5f);
  EXPECT_EQ(tileAtLeft(), "Tile3");  // 300 units in
}

TEST_F(ScrollList, TilesScrolledOutOfTheViewportCannotBePressed) {
  const glm::vec2 beyond{640.f + 250.f, 360.f};  // right of the viewport, where Tile4 would be
  const engine::UiHit hit = engine::UiHit::at(engine.runtime(), beyond);
  EXPECT_TRUE(!hit.graphic || hit.graphic->object().name().rfind("Tile", 0) != 0)
      << "landed on " << hit.graphic->object().name();
}

TEST_F(ScrollList, DraggingTheViewMovesTheListAndTheBarFollows) {
  // A drag that starts on the viewport beside the tiles: below them is the view itself.
  view->object().get<RectLayout>()->setSizeDelta({400, 260});
  down(1, {800.f, 485.f});
  move(1, {500.f, 485.f});  // 300 units to the left
  up(1, {500.f, 485.f});
  EXPECT_NEAR(view->position().x, 0.5f, 1e-5f);
  EXPECT_NEAR(scrollBar->value(), 0.5f, 1e-5f);
  EXPECT_EQ(tileAtLeft(), "Tile3");
}

}  // namespace
}  // namespace ui_tests
