// The toolkit drawn by the renderer's UI pass into an offscreen surface.
#include <gtest/gtest.h>

#include "engine/render/RenderModule.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RoundedBox.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "tests/engine/ui/UiFixture.h"

namespace ui_tests {
namespace {

using engine::SceneObject;

// A 320 x 180 surface: a canvas matching the height has a quarter pixel a unit.
class UiDrawn : public UiFixture {
 protected:
  void SetUp() override {
    engine::Window::Options o;
    o.mode = engine::RenderMode::Offscreen;
    o.width = 320;
    o.height = 180;
    auto installed = engine::RenderModule::install(engine, o);
    // Skipping here leaves module and root null, which does no harm because GoogleTest does not
    // run the body of a test skipped in SetUp.
    if (!installed) GTEST_SKIP() << "no OpenGL context can be made on this machine: " << installed.error();
    module = installed.value();
    root = &canvas("Canvas");
    // Anchored to all four corners with no extra size, the backdrop fills the canvas with opaque
    // black, so a pixel that nothing else paints reads as exactly (0, 0, 0, 255).
    image("Backdrop", *root, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}}, {0, 0, 0, 1});
  }
  // The capture has to be asked for before the frame that it records. Each call runs a whole
  // frame, so it also moves the engine on by one step.
  engine::Image draw() {
    module->captureNextFrame();
    engine.frame(kFrame);
    return module->takeCapture();
  }
  engine::RenderModule* module = nullptr;
  SceneObject* root = nullptr;
};

TEST_F(UiDrawn, APanelAndAButtonThatDarkensWhilePressed) {
  image("Panel", *root, {.size = {800, 400}}, {0, 0, 1, 1});
  // At a quarter pixel a unit the button is 50 x 25 pixels, and 100 units down puts its middle 25
  // pixels below the screen's, at (160, 115). The panel covers 60..260 x 40..140, so (160, 60)
  // shows it clear of the button.
  engine::Button& b = button("Play", *root, {.position = {0, -100}, .size = {200, 100}});
  const engine::Image idle = draw();
  EXPECT_EQ(idle.at(160, 60), glm::u8vec4(0, 0, 255, 255)) << "the panel";
  EXPECT_EQ(idle.at(160, 115), glm::u8vec4(255, 255, 255, 255)) << "the button";
  EXPECT_EQ(idle.at(5, 5), glm::u8vec4(0, 0, 0, 255)) << "the backdrop";

  down(1, {160.f, 115.f});  // pixels of this surface
  ASSERT_TRUE(b.pressed());
  // No touch has ended yet, so the button is still held in this second frame. Its white comes out
  // at about 0.78 of full, 199 of 255.
  const glm::u8vec4 pressed = draw().at(160, 115);
  EXPECT_NEAR(pressed.r, 199, 2) << "the pressed tint";
  up(1, {160.f, 115.f});
  EXPECT_EQ(draw().at(160, 115), glm::u8vec4(255, 255, 255, 255));
}

TEST_F(UiDrawn, ARoundedBoxLeavesItsCornersOutAndASoftOneFadesAcrossItsEdge) {
  // 800 x 400 units with corners of 160: 200 x 100 pixels from (60, 40), corners of 40.
  auto& crisp = box("Crisp", *root, {.size = {800, 400}}).add<engine::RoundedBox>();
  crisp.color = {1, 0, 0, 1};
  crisp.cornerRadius = 160.f;
  engine::Image shot = draw();
  EXPECT_EQ(shot.at(160, 90), glm::u8vec4(255, 0, 0, 255)) << "the middle";
  EXPECT_EQ(shot.at(63, 90), glm::u8vec4(255, 0, 0, 255)) << "the middle of the left side, straight";
  EXPECT_EQ(shot.at(160, 43), glm::u8vec4(255, 0, 0, 255)) << "the middle of the top";
  // The top-left arc is centred on (100, 80) with a radius of 40. This pixel is 36 off on both
  // axes, about 51 away, so it lies outside the arc though inside the rectangle.
  EXPECT_EQ(shot.at(64, 44), glm::u8vec4(0, 0, 0, 255)) << "the top-left corner is cut off";
  EXPECT_EQ(shot.at(256, 136), glm::u8vec4(0, 0, 0, 255)) << "and the bottom-right";
  // 28 off on both axes is about 39.6 from the arc's centre, next to the radius of 40.
  const glm::u8vec4 rim = shot.at(72, 52);  // on the corner's arc: partly covered
  EXPECT_GT(rim.r, 0);
  EXPECT_LT(rim.r, 255);

  // The top edge is at y = 40, so the fade runs from 30 to 50: 36 is outside the edge but still
  // tinted, 44 is inside and stronger, and 28 is beyond it.
  crisp.softness = 40.f;  // 10 pixels either side of the edge
  shot = draw();
  EXPECT_EQ(shot.at(160, 90), glm::u8vec4(255, 0, 0, 255)) << "solid well inside";
  EXPECT_GT(shot.at(160, 36).r, 0) << "outside the edge, fading";
  EXPECT_LT(shot.at(160, 36).r, shot.at(160, 44).r) << "fainter further out";
  EXPECT_EQ(shot.at(160, 28).r, 0) << "past the fade";
}

TEST_F(UiDrawn, ARadialFillPaintsOnlyItsSector) {
  engine::UiImage& ring = image("Ring", *root, {.size = {400, 400}}, {1, 0, 0, 1});
  ring.fillMethod = engine::FillMethod::Radial360;
  ring.setFillAmount(0.25f);  // from the top, clockwise: the top-right quarter
  const engine::Image img = draw();
  // The ring covers pixels 110..210 x 40..140; its middle is (160, 90).
  EXPECT_EQ(img.at(185, 65), glm::u8vec4(255, 0, 0, 255));
  // The samples sit 25 pixels from the middle on both axes, in the centre of their quarters, so
  // the sector's antialiased sides cannot touch them.
  EXPECT_EQ(img.at(135, 65), glm::u8vec4(0, 0, 0, 255));
  EXPECT_EQ(img.at(185, 115), glm::u8vec4(0, 0, 0, 255));
  // Clockwise from the top, three quarters add the bottom-right and then the bottom-left, leaving
  // only the top-left unpainted.
  ring.setFillAmount(0.75f);
  const engine::Image more = draw();
  EXPECT_EQ(more.at(185, 115), glm::u8vec4(255, 0, 0, 255));
  EXPECT_EQ(more.at(135, 115), glm::u8vec4(255, 0, 0, 255));
  EXPECT_EQ(more.at(135, 65), glm::u8vec4(0, 0, 0, 255));
}

TEST_F(UiDrawn, AMaskCutsWhatRunsOutOfItsRectangle) {
  SceneObject& viewport = box("Viewport", *root, {.size = {400, 200}});  // pixels 110..210 x 65..115
  viewport.add<engine::RectMask>();
  image("Tile", viewport, {.size = {1000, 100}}, {0, 1, 0, 1});
  const engine::Image img = draw();
  EXPECT_EQ(img.at(150, 90), glm::u8vec4(0, 255, 0, 255));
  // The tile is 250 pixels wide, 35..285, so it would cover both x = 230 and x = 90 if the mask
  // did not cut it.
  EXPECT_EQ(img.at(230, 90), glm::u8vec4(0, 0, 0, 255)) << "past the viewport's right edge";
  EXPECT_EQ(img.at(90, 90), glm::u8vec4(0, 0, 0, 255));
}

TEST_F(UiDrawn, LetterStrokesFallInsideTheLabel) {
  engine::TextLabel& label = box("Cashtext", *root, {.size = {800, 200}}).add<engine::TextLabel>();
  label.setText("12345");
  label.fontSize = 160.f;
  label.alignment = engine::TextAlignment::MiddleCenter;
  const engine::Image img = draw();
  int lit = 0, litOutside = 0;
  for (int y = 0; y < 180; ++y)
    for (int x = 0; x < 320; ++x) {
      // Pixels below half brightness are skipped, so the faint rims of antialiased strokes count
      // on neither side.
      if (img.at(x, y).r < 128) continue;
      const bool inside = x >= 60 && x < 260 && y >= 65 && y < 115;
      (inside ? lit : litOutside)++;
    }
  EXPECT_GT(lit, 300) << "the digits are drawn";
  // The label is 200 x 50 pixels; a solid block in place of digits would light more than half of
  // it.
  EXPECT_LT(lit, 200 * 50 / 2) << "with space between their strokes";
  EXPECT_EQ(litOutside, 0);
}

}  // namespace
}  // namespace ui_tests
