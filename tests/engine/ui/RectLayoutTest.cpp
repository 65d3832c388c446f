// Rect layouts: anchors, pivots and sizes on two screens, the transform's position, and
// screen <-> local conversion (the joystick's, a camera's, a plane seen edge-on).
#include <gtest/gtest.h>

#include <optional>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "tests/engine/ui/UiFixture.h"

namespace ui_tests {
namespace {

using engine::RectLayout;
using engine::SceneObject;

struct PixelRect {
  float minX, minY, maxX, maxY;
};

// Screen A is 1280 x 720 (one unit a pixel); screen B is 2400 x 1080, so a canvas that
// matches the height has 1.5 pixels a unit and is 1600 x 720 units: wider than A.
struct LayoutCase {
  const char* what;
  std::optional<Placement> parent;  // the case's rect sits in this panel, else on the canvas
  Placement placement;
  PixelRect atA, atB;
};

const LayoutCase kLayouts[] = {
    {"centred on the canvas", {}, {.position = {0, 0}, .size = {200, 100}},
     {540, 310, 740, 410}, {1050, 465, 1350, 615}},
    {"bottom-left corner, pivot in its own corner", {},
     {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .position = {20, 30}, .size = {100, 50}},
     {20, 640, 120, 690}, {30, 960, 180, 1035}},
    {"top-right corner follows the wider screen's edge", {},
     {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .position = {-10, -10}, .size = {100, 50}},
     {1170, 10, 1270, 60}, {2235, 15, 2385, 90}},
    {"stretched over the canvas with margins", {},
     {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .position = {0, 0}, .size = {-40, -20}},
     {20, 10, 1260, 710}, {30, 15, 2370, 1065}},
    {"a band along the top, as wide as the screen", {},
     {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .position = {0, 0}, .size = {0, 80}},
     {0, 0, 1280, 80}, {0, 0, 2400, 120}},
    {"the pivot is the corner the position places", {},
     {.pivot = {0, 1}, .position = {10, -20}, .size = {100, 40}},
     {650, 380, 750, 420}, {1215, 570, 1365, 630}},
    {"right edge, stretched up and down", {},
     {.anchorMin = {1, 0}, .anchorMax = {1, 1}, .pivot = {1, 0.5f}, .position = {-20, 0}, .size = {60, -100}},
     {1200, 50, 1260, 670}, {2280, 75, 2370, 1005}},
    {"in a panel's top-right corner", Placement{.position = {100, 0}, .size = {400, 200}},
     {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .position = {0, 0}, .size = {50, 50}},
     {890, 260, 940, 310}, {1575, 390, 1650, 465}},
};

class RectLayouts : public UiFixture {
 protected:
  RectLayout& place(const LayoutCase& c) {
    SceneObject& root = canvas("Canvas");
    SceneObject& parent = c.parent ? box("Panel", root, *c.parent) : root;
    return *box("Rect", parent, c.placement).get<RectLayout>();
  }
};

void expectRect(RectLayout& r, const PixelRect& want, const char* screen) {
  const RectLayout::ScreenRect got = r.screenRect();
  SCOPED_TRACE(screen);
  EXPECT_NEAR(got.min.x, want.minX, 1e-3f);
  EXPECT_NEAR(got.min.y, want.minY, 1e-3f);
  EXPECT_NEAR(got.max.x, want.maxX, 1e-3f);
  EXPECT_NEAR(got.max.y, want.maxY, 1e-3f);
}

TEST_F(RectLayouts, AnchorsPivotsAndSizesPlaceRectsOnBothScreens) {
  for (const LayoutCase& c : kLayouts) {
    SCOPED_TRACE(c.what);
    RectLayout& r = place(c);
    setScreen(1280, 720);
    expectRect(r, c.atA, "1280 x 720");
    setScreen(2400, 1080);
    expectRect(r, c.atB, "2400 x 1080");
    engine.runtime().destroyAll();
  }
}

TEST_F(RectLayouts, TheTransformHoldsThePositionFromTheParentsPivotAndMovingItMovesTheAnchoredPosition) {
  SceneObject& root = canvas("Canvas");
  RectLayout& r = *box("Corner", root, kLayouts[2].placement).get<RectLayout>();
  // The canvas's pivot is the middle of the screen: the top-right corner is (640, 360).
  EXPECT_EQ(r.transform().localPosition(), glm::vec3(630.f, 350.f, 0.f));

  r.transform().setLocalPosition({730.f, 350.f, 5.f});  // as a tween moves it
  EXPECT_EQ(r.anchoredPosition(), glm::vec2(90.f, -10.f));

  // On the wider screen the anchor point moves out to (800, 360); the anchored position stays.
  setScreen(2400, 1080);
  EXPECT_EQ(r.anchoredPosition(), glm::vec2(90.f, -10.f));
  EXPECT_EQ(r.transform().localPosition(), glm::vec3(890.f, 350.f, 5.f));

  // New anchors keep the anchored position too: now from the canvas's middle.
  r.setAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
  EXPECT_EQ(r.transform().localPosition(), glm::vec3(90.f, -10.f, 5.f));
}

TEST_F(RectLayouts, ScaleAndTurnOfTheTransformGoRoundThePivot) {
  SceneObject& root = canvas("Canvas");
  RectLayout& r = *box("Button", root, {.position = {0, 0}, .size = {200, 100}}).get<RectLayout>();
  r.transform().setLocalScale({0.5f, 0.5f, 1.f});
  expectRect(r, {590, 335, 690, 385}, "half size");
  r.transform().setLocalScale(glm::vec3(1.f));
  r.transform().setLocalEulerAngles({0.f, 0.f, 90.f});
  expectRect(r, {590, 260, 690, 460}, "turned a quarter");
}

struct Corner {
  const char* what;
  glm::vec2 atA, atB;  // the pixel on each screen
  float x, z;          // the joystick's input there
};

// The joystick's background: pivot at its bottom-right corner, 300 x 200 units, 50 units in
// from the right edge and 40 up from the bottom: x 930..1230, y 480..680 pixels on A.
const Corner kCorners[] = {
    {"bottom-left", {930, 680}, {1875, 1020}, -1.f, -1.f},
    {"bottom-right", {1230, 680}, {2325, 1020}, 1.f, -1.f},
    {"top-left", {930, 480}, {1875, 720}, -1.f, 1.f},
    {"top-right", {1230, 480}, {2325, 720}, 1.f, 1.f},
    {"middle", {1080, 580}, {2100, 870}, 0.f, 0.f},
};

TEST_F(RectLayouts, TheJoysticksConversionGivesMinusOneToOneAcrossItsBackground) {
  SceneObject& root = canvas("Canvas");
  RectLayout& bg = *box("Bgimage", root,
                        {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .pivot = {1, 0}, .position = {-50, 40}, .size = {300, 200}})
                        .get<RectLayout>();
  for (bool wide : {false, true}) {
    wide ? setScreen(2400, 1080) : setScreen(1280, 720);
    for (const Corner& c : kCorners) {
      SCOPED_TRACE(std::string(c.what) + (wide ? " on 2400 x 1080" : " on 1280 x 720"));
      glm::vec2 local;
      ASSERT_TRUE(bg.screenPointToLocal(wide ? c.atB : c.atA, nullptr, local));
      // As the joystick works it out: px is -1 at the left edge, py 0 at the bottom.
      const glm::vec2 p = local / bg.size();
      EXPECT_NEAR(2.f * p.x + 1.f, c.x, 1e-5f);
      EXPECT_NEAR(2.f * p.y - 1.f, c.z, 1e-5f);
    }
  }
}

TEST_F(RectLayouts, ARectSeenEdgeOnHasNoLocalPoint) {
  SceneObject& root = canvas("Canvas");
  RectLayout& r = *box("Flat", root, {.size = {200, 100}}).get<RectLayout>();
  r.transform().setLocalEulerAngles({0.f, 90.f, 0.f});
  glm::vec2 local(7.f);
  EXPECT_FALSE(r.screenPointToLocal({640, 360}, nullptr, local));
  EXPECT_EQ(local, glm::vec2(7.f)) << "left alone";
  r.transform().setLocalScale({0.f, 0.f, 1.f});  // a button grown from nothing, before it grows
  r.transform().setLocalEulerAngles(glm::vec3(0.f));
  EXPECT_FALSE(r.screenPointToLocal({640, 360}, nullptr, local));
}

TEST_F(RectLayouts, ThroughACameraTheLineOfSightMeetsThePanelInTheWorld) {
  auto& camObject = SceneObject::create("Camera");
  camObject.transform().setPosition({0.f, 0.f, -10.f});
  engine::Camera& cam = camObject.add<engine::Camera>();

  // A world panel 4 x 2 m at the origin, facing the camera.
  auto& panel = SceneObject::create("Panel");
  panel.add<engine::Canvas>().camera = &cam;
  RectLayout::on(panel).place({.size = {4, 2}});
  RectLayout& knob = *box("Knob", panel, {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .size = {1, 1}})
                          .get<RectLayout>();

  glm::vec2 local;
  ASSERT_TRUE(panel.get<RectLayout>()->screenPointToLocal({640, 360}, &cam, local));
  EXPECT_NEAR(local.x, 0.f, 1e-4f);
  EXPECT_NEAR(local.y, 0.f, 1e-4f);
  // The knob's top-right corner is the panel's, (2, 1) m from its middle; it is seen there.
  const glm::vec2 corner = knob.localToScreen(glm::vec2(0.f));
  ASSERT_TRUE(knob.screenPointToLocal(corner, &cam, local));
  EXPECT_NEAR(local.x, 0.f, 1e-3f);
  EXPECT_NEAR(local.y, 0.f, 1e-3f);
  EXPECT_GT(corner.x, 640.f);
  EXPECT_LT(corner.y, 360.f) << "up is up";

  panel.transform().setPosition({0.f, 0.f, -20.f});  // now behind the camera
  EXPECT_FALSE(panel.get<RectLayout>()->screenPointToLocal({640, 360}, &cam, local));
}

}  // namespace
}  // namespace ui_tests
