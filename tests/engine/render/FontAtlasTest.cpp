/*
 * Loads the default font into an atlas and checks the quads its letters become, the widths it
 * measures and the errors a bad file gives. The fixture loads the font before each test, and its
 * layout() helper starts the text at (100, 50), which the expected positions rely on. Atlas tests
 * go from a quad's texture coordinates back to the pixels of the baked image.
 */
#include "engine/render/FontAtlas.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>

namespace {

class FontAtlasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto f = engine::FontAtlas::load(engine::FontAtlas::defaultFontPath());
    // A fatal failure here makes GoogleTest skip the test body, so no test runs with a null font.
    ASSERT_TRUE(f) << f.error();
    font = f.value();
  }
  std::vector<engine::UiQuad> layout(std::string_view text, float height = 40.f) {
    std::vector<engine::UiQuad> q;
    font->layout(text, {100.f, 50.f}, height, {1, 1, 1, 1}, q);
    return q;
  }
  std::shared_ptr<engine::FontAtlas> font;
};

TEST_F(FontAtlasTest, LaysLettersOutLeftToRightFromTheTopLeftCorner) {
  const auto q = layout("Ab");
  ASSERT_EQ(q.size(), 2u);
  EXPECT_LT(q[0].max.x, q[1].max.x);
  // The pen starts at x = 100; one pixel of slack lets a letter's box begin slightly left of it.
  EXPECT_GE(q[0].min.x, 99.f);
  EXPECT_GE(q[0].min.y, 50.f) << "capitals hang below the top";
  EXPECT_LT(q[0].max.y, 50.f + 40.f);
  for (const auto& g : q) {
    EXPECT_EQ(g.kind, engine::UiQuad::Kind::Glyph);
    EXPECT_EQ(g.texture, font->texture().get());
    EXPECT_LT(g.uvMin.x, g.uvMax.x);
  }
}

TEST_F(FontAtlasTest, NoLetterTouchesItsNeighboursInTheAtlas) {
  // Drawn smaller than baked, a filtered letter samples a texel or two past its box:
  // those texels must be empty, or letters grow stray strokes from their neighbours.
  const engine::Image& atlas = font->texture()->image();
  std::string latin;
  // Codes 33 to 126 are the printable ASCII characters without the space, which would give no
  // quad.
  for (int c = 33; c < 127; ++c) latin += char(c);
  for (const engine::UiQuad& q : layout(latin)) {
    // Texture coordinates run from 0 to 1, so multiplying by the atlas size gives the letter's box
    // in texels.
    const int x0 = int(q.uvMin.x * float(atlas.width)), x1 = int(q.uvMax.x * float(atlas.width));
    const int y0 = int(q.uvMin.y * float(atlas.height)), y1 = int(q.uvMax.y * float(atlas.height));
    // The two-texel border is clamped to the atlas, since a letter may sit at its edge.
    for (int y = std::max(0, y0 - 2); y < std::min(atlas.height, y1 + 2); ++y)
      for (int x = std::max(0, x0 - 2); x < std::min(atlas.width, x1 + 2); ++x) {
        const bool outside = x < x0 || x >= x1 || y < y0 || y >= y1;
        if (outside) {
          ASSERT_EQ(atlas.at(x, y).a, 0) << "at " << x << ", " << y;
        }
      }
  }
}

TEST_F(FontAtlasTest, SpacesAdvanceWithoutAQuadAndSizesScale) {
  EXPECT_EQ(layout("a b").size(), 2u);
  EXPECT_NEAR(font->measure("Stunt Rider", 80.f), 2.f * font->measure("Stunt Rider", 40.f), 1e-3f);
  EXPECT_GT(font->measure("a b", 40.f), font->measure("ab", 40.f));
}

TEST_F(FontAtlasTest, LettersOutsideLatin1AndBrokenUtf8ShowAsQuestionMarks) {
  const auto question = layout("?");
  ASSERT_EQ(question.size(), 1u);
  for (std::string_view text : {"\xE2\x82\xAC", "\xC3", "\xFF"}) {  // the euro sign, a cut-off letter, a stray byte
    // However many bytes are wrong or unsupported, one mark is expected: the three bytes of the
    // euro sign give one quad, not three.
    const auto q = layout(text);
    ASSERT_EQ(q.size(), 1u) << text;
    EXPECT_EQ(q[0].uvMin, question[0].uvMin);
  }
  const auto e = layout("\xC3\xA9");  // é is in Latin-1
  ASSERT_EQ(e.size(), 1u);
  EXPECT_NE(e[0].uvMin, question[0].uvMin);
}

TEST(FontAtlasLoad, AMissingOrDamagedFileIsAnErrorNamingIt) {
  auto missing = engine::FontAtlas::load("/nonexistent/font.ttf");
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error().find("/nonexistent/font.ttf"), std::string::npos);

  // The process id keeps test runs going on at the same time from sharing the file.
  const std::string path = ::testing::TempDir() + "damaged-" + std::to_string(getpid()) + ".ttf";
  // The unnamed stream closes at the end of this statement, so the words are on disk before load()
  // reads them.
  std::ofstream(path) << "this is not a font at all, just words";
  auto damaged = engine::FontAtlas::load(path);
  EXPECT_FALSE(damaged);
  EXPECT_NE(damaged.error().find("not a TrueType font"), std::string::npos) << damaged.error();
  std::remove(path.c_str());
}

}  // namespace
