// What canvases hand the UI pass, without a renderer: where quads go, their colours,
// the letters of labels, fills, clips, fades, and text seen through a camera.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawPicture.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UiImage.h"
#include "packages/tween/TweenSystem.h"
#include "packages/tween/Tweens.h"
#include "tests/engine/ui/UiFixture.h"

namespace ui_tests {
namespace {

using engine::SceneObject;
using engine::UiQuad;

// Paints scenes into a recorder and checks the quads that come out. A test builds its objects
// through the fixture, paint() draws one canvas into a fresh recorder, and bounds() reduces the
// quads to the box around their corners for comparison with positions worked out by hand. Those
// positions are in 1280 x 720 reference units, with y growing downwards from the top-left. Text
// meshes are drawn directly, without a canvas, and what a camera sees is scaled by its distance.
struct Box {
  glm::vec2 min{1e9f}, max{-1e9f};
  void add(glm::vec2 p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
};

// With no quads the box stays inside out, min at 1e9 and max at -1e9, so its edges mean something
// only once a quad was painted.
Box bounds(const std::vector<UiQuad>& quads) {
  Box b;
  for (const UiQuad& q : quads)
    for (glm::vec2 c : q.corners) b.add(c);
  return b;
}

class Painting : public UiFixture {
 protected:
  std::vector<UiQuad> paint(SceneObject& canvasObject) {
    QuadRecorder rec;
    canvasObject.get<engine::Canvas>()->drawUi(rec);
    return rec.quads;
  }
};

TEST_F(Painting, ParentsGoFirstAndOnAWiderScreenASquareStaysSquare) {
  setScreen(1600, 720);  // matching the height: one unit a pixel, 1600 x 720 units
  SceneObject& root = canvas("Canvas");
  engine::UiImage& panel = image("Panel", root, {.size = {300, 300}}, {0, 0, 1, 1});
  image("Square", panel.object(), {.size = {100, 100}}, {1, 0, 0, 1});
  image("Hidden", panel.object(), {.size = {50, 50}}).object().hide();
  image("Off", panel.object(), {.size = {50, 50}}).setEnabled(false);

  const std::vector<UiQuad> quads = paint(root);
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[0].color, glm::vec4(0, 0, 1, 1)) << "the panel first";
  EXPECT_EQ(quads[1].color, glm::vec4(1, 0, 0, 1));
  // Pixels 750..850 x 310..410, in the pass's 1280 x 720 reference units.
  const Box square = bounds({quads[1]});
  // The 1600 pixels across become 1280 units, a factor of 0.8, while the height stays 720. The
  // square is therefore 80 units wide (600 to 680) and 100 high, which the wide screen stretches
  // back to 100 x 100 pixels.
  EXPECT_NEAR(square.min.x, 750.f * 0.8f, 1e-3f);
  EXPECT_NEAR(square.max.x, 850.f * 0.8f, 1e-3f);
  EXPECT_NEAR(square.min.y, 310.f, 1e-3f);
  EXPECT_NEAR(square.max.y, 410.f, 1e-3f);
  EXPECT_EQ(quads[1].corners[0], glm::vec2(600.f, 310.f)) << "corners start at the top-left";
}

TEST_F(Painting, AButtonsTintAndAFadeColourWhatIsPainted) {
  engine.addModule<tween::TweenSystem>(engine.time());
  SceneObject& root = canvas("Canvas");
  engine::Button& b = button("Play", root, {.size = {200, 100}});
  b.targetGraphic()->color = {1.f, 0.5f, 0.f, 1.f};
  b.setInteractable(false);
  // The painted colour is the graphic's own times the disabled tint: 1 x 0.78, 0.5 x 0.78 = 0.39,
  // and alpha 1 x 0.5.
  EXPECT_EQ(paint(root)[0].color, glm::vec4(0.78f, 0.39f, 0.f, 0.5f));
  b.setInteractable(true);

  tween::fadeAlpha(b.object(), *b.targetGraphic(), 1.f, 0.f, 1.f, {.ease = tween::Ease::Linear});
  runSeconds(0.5);
  EXPECT_NEAR(paint(root)[0].color.a, 0.5f, 0.02f);
  runSeconds(0.6);
  EXPECT_TRUE(paint(root).empty()) << "faded out: nothing to paint";
  EXPECT_EQ(b.targetGraphic()->color, glm::vec4(1.f, 0.5f, 0.f, 0.f)) << "the colour kept, the alpha gone";
}

struct AlignCase {
  engine::TextAlignment alignment;
  int column, row;  // 0 left / top, 1 middle, 2 right / bottom
};

TEST_F(Painting, LabelsPlaceTheirLettersByTheirAlignment) {
  SceneObject& root = canvas("Canvas");
  // A 600 x 300 label from x 340 to 940 and y 210 to 510 of the reference screen.
  engine::TextLabel& label = box("Label", root, {.size = {600, 300}}).add<engine::TextLabel>();
  label.setText("HHHH");
  label.fontSize = 50.f;
  const AlignCase cases[] = {{engine::TextAlignment::UpperLeft, 0, 0}, {engine::TextAlignment::MiddleCenter, 1, 1},
                             {engine::TextAlignment::LowerRight, 2, 2}, {engine::TextAlignment::UpperRight, 2, 0}};
  for (const AlignCase& c : cases) {
    SCOPED_TRACE(int(c.alignment));
    label.alignment = c.alignment;
    const Box letters = bounds(paint(root));
    EXPECT_GT(letters.max.x - letters.min.x, 100.f) << "four letters";
    const float slack = 12.f;  // the letters' own margins inside their line
    // Distance from the label's edge or middle line that the column names: 340 is 640 - 300, 940
    // is 640 + 300. Zero means the letters sit right on it.
    const float x = c.column == 0 ? letters.min.x - 340.f
                  : c.column == 1 ? (letters.min.x + letters.max.x) / 2 - 640.f
                                  : letters.max.x - 940.f;
    EXPECT_NEAR(x, 0.f, slack);
    const float y = c.row == 0 ? letters.min.y - 210.f : c.row == 1 ? (letters.min.y + letters.max.y) / 2 - 360.f
                                                                    : letters.max.y - 510.f;
    EXPECT_NEAR(y, 0.f, slack);
  }
}

TEST_F(Painting, ALabelBreaksBetweenWordsAtItsWidth) {
  SceneObject& root = canvas("Canvas");
  engine::TextLabel& label = box("Label", root, {.size = {200, 300}}).add<engine::TextLabel>();
  label.fontSize = 40.f;
  label.setText("Rider One Two");
  // One entry for each line of text: a quad whose top is within 15 units of a noted top belongs to
  // that line, because tall and short letters start at different heights.
  std::vector<float> lineTops;
  for (const UiQuad& q : paint(root))
    if (std::none_of(lineTops.begin(), lineTops.end(), [&](float t) { return std::abs(t - q.corners[0].y) < 15.f; }))
      lineTops.push_back(q.corners[0].y);
  EXPECT_EQ(lineTops.size(), 2u) << "\"Rider One\" and \"Two\"";
  label.wrap = false;
  EXPECT_GT(bounds(paint(root)).max.x, 740.f) << "without wrapping it runs out of its rectangle";
  ASSERT_NE(label.layout(), nullptr);
  EXPECT_EQ(label.layout()->lines().size(), 1u);
}

TEST_F(Painting, ARadialFillPaintsTheSectorFromItsOrigin) {
  SceneObject& root = canvas("Canvas");
  engine::UiImage& ring = image("Resumefillimg", root, {.size = {200, 200}});
  ring.fillMethod = engine::FillMethod::Radial360;
  // Neither origin nor direction is set, so the expected sector also pins the defaults: from the
  // top, clockwise. The image spans 540 to 740 by 260 to 460, and its top-right quarter is 640 to
  // 740 by 260 to 360.
  ring.setFillAmount(0.25f);
  const std::vector<UiQuad> quads = paint(root);
  EXPECT_EQ(quads.size(), 2u) << "the middle to the top, the top-right corner and the right";
  const Box sector = bounds(quads);
  EXPECT_NEAR(sector.min.x, 640.f, 1e-3f);
  EXPECT_NEAR(sector.max.x, 740.f, 1e-3f);
  EXPECT_NEAR(sector.min.y, 260.f, 1e-3f);
  EXPECT_NEAR(sector.max.y, 360.f, 1e-3f);
  ring.setFillAmount(0.f);
  EXPECT_TRUE(paint(root).empty());
}

TEST_F(Painting, WhatIsUnderARectMaskIsClippedToItsRectangle) {
  SceneObject& root = canvas("Canvas");
  SceneObject& viewport = box("Viewport", root, {.size = {400, 200}});
  viewport.add<engine::RectMask>();
  // Centred 300 right of the viewport's middle, the tile spans x 740 to 1140 and sticks out past
  // the mask's edge at 840.
  image("Tile", viewport, {.position = {300, 0}, .size = {400, 100}});
  image("Outside", root, {.size = {10, 10}});
  const std::vector<UiQuad> quads = paint(root);
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[0].clipMin, glm::vec2(440.f, 260.f));
  EXPECT_EQ(quads[0].clipMax, glm::vec2(840.f, 460.f));
  EXPECT_GT(quads[1].clipMax.x, 1e8f) << "no mask above it";
}

TEST_F(Painting, ARawPicturePaintsOnlyOnceItHasATexture) {
  SceneObject& root = canvas("Canvas");
  auto& picture = box("MenuAd", root, {.size = {300, 200}}).add<engine::RawPicture>();
  EXPECT_TRUE(paint(root).empty());
  picture.texture = engine::Texture::solid({10, 20, 30, 255});
  const std::vector<UiQuad> quads = paint(root);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].kind, UiQuad::Kind::Picture);
  // The quad holds a bare pointer, so the picture has to keep the texture alive while its quads
  // are in use.
  EXPECT_EQ(quads[0].texture, picture.texture.get());
}

// The camera stands at height 2 and z = -10 looking towards larger z, so an object at (0, 2, 0) is
// straight ahead at distance 10.
class ThroughACamera : public Painting {
 protected:
  void SetUp() override {
    auto& o = SceneObject::create("Camera");
    o.transform().setPosition({0.f, 2.f, -10.f});
    camera = &o.add<engine::Camera>();
  }
  engine::Camera* camera = nullptr;
};

TEST_F(ThroughACamera, ATextMeshHangsFromItsObjectAndIsSeenWhereItStands) {
  auto& rider = SceneObject::create("Playername");
  rider.transform().setPosition({0.f, 2.f, 0.f});  // straight ahead of the camera
  auto& name = rider.add<engine::TextMesh>();
  name.text = "Rider One";
  name.fontSize = 100.f;  // a metre tall
  QuadRecorder rec;
  name.drawUi(rec);
  ASSERT_FALSE(rec.quads.empty());
  const Box seen = bounds(rec.quads);
  EXPECT_NEAR((seen.min.x + seen.max.x) / 2, 640.f, 25.f) << "centred on the middle of the screen";
  EXPECT_NEAR((seen.min.y + seen.max.y) / 2, 360.f, 25.f);
  // At distance 10, with 30 degrees from the view's middle to its top, the view is 2 x 10 x tan 30
  // = 11.55 units high; 720 / 11.55 gives about 62.4 for one unit.
  const float metreOnScreen = 720.f / (2.f * 10.f * std::tan(glm::radians(30.f)));
  EXPECT_NEAR(seen.max.y - seen.min.y, metreOnScreen, metreOnScreen * 0.35f) << "capitals about a metre tall";

  // Dividing by a negative depth would mirror the name back onto the middle of the screen, so it
  // has to be dropped.
  rider.transform().setPosition({0.f, 2.f, -20.f});  // behind the camera
  // The recorder keeps what it was given, and quads from the first draw would fail the check
  // below.
  rec.quads.clear();
  name.drawUi(rec);
  EXPECT_TRUE(rec.quads.empty());
}

TEST_F(ThroughACamera, ATextMeshShowsItsTextAsItIsNow) {
  auto& rider = SceneObject::create("Playername");
  rider.transform().setPosition({0.f, 2.f, 0.f});
  auto& name = rider.add<engine::TextMesh>();
  const auto seen = [&] {
    QuadRecorder rec;
    name.drawUi(rec);
    return rec.quads;
  };
  name.text = "I";
  ASSERT_EQ(seen().size(), 1u);
  name.text = "II";
  EXPECT_EQ(seen().size(), 2u) << "a new text, not the one painted before";
  const Box small = bounds(seen());
  // Only the size changes here, so letters laid out for the same text before must not be reused as
  // they were.
  name.fontSize *= 2.f;
  const Box big = bounds(seen());
  EXPECT_NEAR(big.max.y - big.min.y, 2.f * (small.max.y - small.min.y), 0.5f) << "letters twice as tall";
}

TEST_F(ThroughACamera, ACanvasWithACameraIsAPanelInTheWorld) {
  auto& panel = SceneObject::create("Sign");
  panel.transform().setPosition({0.f, 2.f, 0.f});
  panel.add<engine::Canvas>().camera = camera;
  // Seen through a camera, canvas units are world units: at about 62.4 each, the 4 x 2 panel comes
  // out some 249 wide and 125 high, centred on x = 640.
  engine::RectLayout::on(panel).place({.size = {4, 2}});
  panel.add<engine::UiImage>();
  const std::vector<UiQuad> quads = paint(panel);
  ASSERT_EQ(quads.size(), 1u);
  const float metre = 720.f / (2.f * 10.f * std::tan(glm::radians(30.f)));
  const Box seen = bounds(quads);
  EXPECT_NEAR(seen.max.x - seen.min.x, 4.f * metre, 0.5f);
  EXPECT_NEAR(seen.max.y - seen.min.y, 2.f * metre, 0.5f);
  EXPECT_NEAR(seen.min.x, 640.f - 2.f * metre, 0.5f);
}

}  // namespace
}  // namespace ui_tests
