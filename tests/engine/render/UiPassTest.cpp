// The UI pass, the frame-time overlay and the window's switches, drawn offscreen.
#include "engine/render/FontAtlas.h"
#include "engine/render/Texture.h"
#include "engine/render/UiCanvas.h"
#include "engine/render/UiLayer.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/render/RenderFixture.h"

namespace render_tests {
namespace {

// A canvas of the UI toolkit stands in: a component that paints quads.
class Panel : public engine::Component, public engine::UiLayer {
 public:
  Panel(int order, glm::vec2 min, glm::vec2 max, glm::vec4 color) : order_(order), min_(min), max_(max), color_(color) {}
  int uiOrder() const override { return order_; }
  void drawUi(engine::UiCanvas& canvas) override {
    engine::UiQuad q;
    q.min = min_;
    q.max = max_;
    q.color = color_;
    canvas.drawQuad(q);
    // Kept for the test to read after the frame, as the canvas is only at hand while painting.
    pixelSize = canvas.pixelSize();
  }
  glm::vec2 pixelSize{0.f};

 private:
  int order_;
  glm::vec2 min_, max_;
  glm::vec4 color_;
};

// Paints the quads it is given, in order.
class Quads : public engine::Component, public engine::UiLayer {
 public:
  std::vector<engine::UiQuad> quads;
  // Quads cover one another in the order of the vector, the last on top.
  void drawUi(engine::UiCanvas& canvas) override {
    for (const auto& q : quads) canvas.drawQuad(q);
  }
};

// A quad of one colour in reference units; its kind, clip and corners keep their defaults.
engine::UiQuad flat(glm::vec2 min, glm::vec2 max, glm::vec4 color) {
  engine::UiQuad q;
  q.min = min;
  q.max = max;
  q.color = color;
  return q;
}

class UiPass : public RenderFixture {};

TEST_F(UiPass, QuadsArePlacedInReferenceUnitsWhateverTheScreenSize) {
  // The top-left quarter of the 1280 x 720 reference screen is the top-left quarter of
  // the 320 x 180 surface.
  auto& o = engine::SceneObject::create("Canvas");
  auto& panel = o.add<Panel>(0, glm::vec2(0.f), glm::vec2(640.f, 360.f), glm::vec4(1.f, 0.f, 0.f, 1.f));
  const engine::Image img = renderFrame();
  // Four reference units make one pixel, so the panel ends at column 640 / 4 = 160 and row 360 / 4
  // = 90. The probes lie about five pixels to either side of that corner.
  EXPECT_EQ(img.at(10, 10), glm::u8vec4(255, 0, 0, 255));
  EXPECT_EQ(img.at(155, 85), glm::u8vec4(255, 0, 0, 255));
  EXPECT_NE(img.at(165, 95), glm::u8vec4(255, 0, 0, 255));
  EXPECT_EQ(panel.pixelSize, glm::vec2(kWidth, kHeight));
  EXPECT_EQ(module->lastStats().uiQuads, 1);

  o.hide();
  EXPECT_NE(renderFrame().at(10, 10), glm::u8vec4(255, 0, 0, 255)) << "a hidden canvas paints nothing";
}

TEST_F(UiPass, LayersPaintInOrderAndBlendByAlpha) {
  auto& o = engine::SceneObject::create("Canvas");
  // Added in the reverse of their paint order, so only the order numbers can put the blue one on
  // top. Half blue over full red gives 127.5 in both channels.
  o.add<Panel>(5, glm::vec2(0.f), glm::vec2(1280.f, 720.f), glm::vec4(0.f, 0.f, 1.f, 0.5f));  // over
  o.add<Panel>(1, glm::vec2(0.f), glm::vec2(1280.f, 720.f), glm::vec4(1.f, 0.f, 0.f, 1.f));   // under
  const glm::u8vec4 p = renderFrame().at(160, 90);
  EXPECT_NEAR(p.r, 128, 3);
  EXPECT_NEAR(p.b, 128, 3);
  EXPECT_EQ(p.g, 0);
}

TEST_F(UiPass, OpaqueFlatQuadsAreDrawnWithoutBlendingAndTheRestBlendInPaintOrder) {
  auto picture = engine::Texture::solid({0, 255, 0, 255});
  engine::UiQuad green = flat({0.f, 0.f}, {640.f, 720.f}, glm::vec4(1.f));
  // The quad's colour is white, so the picture should come out in its own green.
  green.kind = engine::UiQuad::Kind::Picture;
  green.texture = picture.get();
  auto& layer = engine::SceneObject::create("Canvas").add<Quads>();
  layer.quads = {
      flat({0.f, 0.f}, {1280.f, 720.f}, {1.f, 0.f, 0.f, 1.f}),    // red backdrop: opaque
      green,                                                       // a picture over the left half
      flat({320.f, 0.f}, {960.f, 720.f}, {0.f, 0.f, 1.f, 0.5f}),  // see-through blue across the middle
      flat({0.f, 540.f}, {1280.f, 720.f}, {1.f, 1.f, 1.f, 1.f}),  // an opaque white strip over all of it
  };
  // Probes at row 40 lie at y = 160, above the strip. Columns 20, 120, 200 and 300 are x = 80,
  // 480, 800 and 1200: picture only, blue over picture, blue over backdrop, backdrop only.
  const engine::Image img = renderFrame();
  EXPECT_EQ(img.at(20, 40), glm::u8vec4(0, 255, 0, 255)) << "the picture over the backdrop";
  const glm::u8vec4 leftMiddle = img.at(120, 40), rightMiddle = img.at(200, 40);
  EXPECT_NEAR(leftMiddle.g, 128, 3) << "blue blended over the picture";
  EXPECT_NEAR(leftMiddle.b, 128, 3);
  EXPECT_NEAR(rightMiddle.r, 128, 3) << "blue blended over the backdrop";
  EXPECT_NEAR(rightMiddle.b, 128, 3);
  EXPECT_EQ(img.at(300, 40), glm::u8vec4(255, 0, 0, 255));
  // Row 170 is y = 680, inside the strip. Though opaque, it must be drawn after the blended quads
  // it covers; drawing all opaque quads first would let the blue show here.
  EXPECT_EQ(img.at(160, 170), glm::u8vec4(255, 255, 255, 255)) << "painted last, over everything";
  EXPECT_EQ(module->lastStats().uiQuads, 4);
  // A picture counts as blended even if its texels are opaque, as this green one's are.
  EXPECT_EQ(module->lastStats().uiBlendedQuads, 2) << "the picture and the see-through quad";
}

TEST_F(UiPass, AClipRectangleKeepsThePixelsWhoseCentresLieInsideIt) {
  // 320 x 180 pixels: a reference unit is a quarter of a pixel. Clipped to x 101..199,
  // y 41..87 (pixels 25.25..49.75 and 10.25..21.75): the pixels whose centres lie inside
  // are painted, columns 25..49 and rows 10..21.
  engine::UiQuad q = flat({0.f, 0.f}, {1280.f, 720.f}, {1.f, 1.f, 0.f, 1.f});
  q.clipMin = {101.f, 41.f};
  q.clipMax = {199.f, 87.f};
  engine::UiQuad turned = q;  // a turned quad is cut by the same rectangle
  turned.hasCorners = true;
  // A diamond far larger than the clip rectangle: at y = 41 its right edge is near x = 1238,
  // beyond 1099. What is cut away is thus cut by the clip and not by the quad's own edges.
  turned.corners = {glm::vec2(600.f, -400.f), {1700.f, 360.f}, {600.f, 1100.f}, {-500.f, 360.f}};
  turned.clipMin = {1001.f, 41.f};
  turned.clipMax = {1099.f, 87.f};
  auto& layer = engine::SceneObject::create("Canvas").add<Quads>();
  layer.quads = {q, turned};
  const engine::Image img = renderFrame();
  const auto yellow = [&](int x, int y) { return img.at(x, y) == glm::u8vec4(255, 255, 0, 255); };
  // The second clip rectangle lies 900 units, or 225 pixels, to the right of the first, so the
  // same columns are checked with that shift.
  for (int x0 : {0, 225}) {
    SCOPED_TRACE(x0);
    // The four corner pixels of the painted area; the checks after it look one pixel outside each
    // side.
    EXPECT_TRUE(yellow(x0 + 25, 10) && yellow(x0 + 49, 10) && yellow(x0 + 25, 21) && yellow(x0 + 49, 21));
    EXPECT_FALSE(yellow(x0 + 24, 15)) << "left of it";
    EXPECT_FALSE(yellow(x0 + 50, 15)) << "right of it";
    EXPECT_FALSE(yellow(x0 + 30, 9)) << "above it";
    EXPECT_FALSE(yellow(x0 + 30, 22)) << "below it";
  }
}

TEST_F(UiPass, TextComesOutAsGlyphQuadsFromTheFontAtlas) {
  auto font = engine::FontAtlas::load(engine::FontAtlas::defaultFontPath());
  ASSERT_TRUE(font) << font.error();
  struct Label : engine::Component, engine::UiLayer {
    std::shared_ptr<engine::FontAtlas> font;
    void drawUi(engine::UiCanvas& canvas) override {
      std::vector<engine::UiQuad> quads;
      font->layout("HHHH", {0.f, 0.f}, 200.f, {0.f, 1.f, 0.f, 1.f}, quads);
      for (const auto& q : quads) canvas.drawQuad(q);
    }
  };
  // The font must be set before a frame is drawn, since drawUi uses it unchecked.
  engine::SceneObject::create("Label").add<Label>().font = font.value();
  const engine::Image img = renderFrame();
  int green = 0;
  // The text is 200 units high, which is 50 pixels here.
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 160; ++x)
      if (img.at(x, y).g > 200 && img.at(x, y).r < 60) ++green;
  EXPECT_GT(green, 200) << "the letters' strokes are painted";
  // 160 * 50 is 8000 pixels; half of them is the most the strokes may fill, so glyphs drawn as
  // solid blocks would fail.
  EXPECT_LT(green, 160 * 50 / 2) << "and the space between them is not";
}

TEST_F(UiPass, F3ShowsAndHidesTheFrameTimeOverlay) {
  const glm::u8vec4 before = renderFrame().at(20, 10);
  // Only queued here: the key goes down in the input phase of the next renderFrame and up in the
  // one after.
  tapKey(engine::Key::F3);
  const engine::Image withOverlay = renderFrame();
  const glm::u8vec4 shown = withOverlay.at(20, 10);
  EXPECT_TRUE(module->overlay().shown);
  EXPECT_LT(brightness(shown), brightness(before) - 40.f) << "the overlay's dark panel";
  int lit = 0;  // the text line, its font loaded when first shown
  for (int y = 2; y < 8; ++y)
    for (int x = 4; x < 140; ++x) lit += brightness(withOverlay.at(x, y)) > 120.f;
  EXPECT_GT(lit, 10) << "letters on the panel";
  EXPECT_NE(module->overlay().summary().find("draws"), std::string::npos);
  // The key is released in this frame, and the overlay must not switch again on that. The scene
  // stands still, so the pixel can be compared exactly.
  EXPECT_EQ(renderFrame().at(20, 10), shown) << "one press, one switch";
  tapKey(engine::Key::F3);
  EXPECT_EQ(renderFrame().at(20, 10), before);
  EXPECT_FALSE(module->overlay().shown);
}

TEST_F(UiPass, F11AndTheDeviceSwitchTheWindowToFullScreenAndBack) {
  EXPECT_FALSE(engine.device().fullScreen());
  tapKey(engine::Key::F11);
  // The tap takes effect only while a frame runs, so the state is read after it.
  renderFrame();
  EXPECT_TRUE(engine.device().fullScreen());
  EXPECT_TRUE(module->window().fullScreen());
  EXPECT_EQ(engine.device().screenWidth(), module->window().drawableSize().x);

  // This time the request comes from the device, not a key; one frame carries it to the window and
  // brings the old size back.
  engine.device().setFullScreen(false);
  renderFrame();
  EXPECT_FALSE(module->window().fullScreen());
  EXPECT_EQ(engine.device().screenWidth(), kWidth);
  EXPECT_EQ(engine.device().screenHeight(), kHeight);
}

TEST_F(UiPass, AResizedWindowDrawsAtItsNewSize) {
  module->window().setSize({400, 240});
  const engine::Image img = renderFrame();  // the window's resize event arrives in this frame
  EXPECT_EQ(img.width, 400);
  EXPECT_EQ(img.height, 240);
  EXPECT_EQ(engine.device().screenWidth(), 400);
  EXPECT_EQ(engine.device().screenHeight(), 240);
}

}  // namespace
}  // namespace render_tests
