// The smaller copies of a texture, made on the CPU.
#include "engine/render/MipChain.h"

#include <gtest/gtest.h>

#include "engine/render/Texture.h"

namespace {

using engine::Image;

// Takes the pixels row by row from the top, so pixel (x, y) is entry y * w + x; there must be at
// least w * h of them.
Image filled(int w, int h, const std::vector<glm::u8vec4>& pixels) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.set(x, y, pixels[std::size_t(y * w + x)]);
  return img;
}

std::vector<std::pair<int, int>> sizes(const std::vector<Image>& levels) {
  std::vector<std::pair<int, int>> out;
  for (const Image& l : levels) out.emplace_back(l.width, l.height);
  return out;
}

// The list leaves out the full-size picture. For 5 x 3 the first level is 5 / 2 = 2 by 3 / 2 = 1,
// and a side never drops below 1.
TEST(MipChain, EachLevelHalvesTheOneAboveDownToOnePixel) {
  struct Row {
    int w, h;
    std::vector<std::pair<int, int>> levels;
    const char* what;
  } rows[] = {
      {8, 8, {{4, 4}, {2, 2}, {1, 1}}, "square"},
      {8, 2, {{4, 1}, {2, 1}, {1, 1}}, "a side reaches 1 first and stays there"},
      {5, 3, {{2, 1}, {1, 1}}, "odd sides round down"},
      {1, 1, {}, "one pixel has nothing smaller"},
      {0, 0, {}, "an empty picture has no levels"},
  };
  for (const Row& row : rows) EXPECT_EQ(sizes(engine::makeMipChain(Image(row.w, row.h))), row.levels) << row.what;
}

TEST(MipChain, APixelIsTheRoundedMeanOfTheTwoByTwoItCovers) {
  // The see-through pixel is red on purpose: its colour must count fully in the mean although its
  // alpha is 0.
  const glm::u8vec4 black(0, 0, 0, 255), white(255, 255, 255, 255), clear(255, 0, 0, 0);
  // 4 x 2: a black and white checker on the left, white over see-through red on the right.
  const auto levels = engine::makeMipChain(filled(4, 2, {black, white, white, white,  //
                                                         white, black, clear, clear}));
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[0].at(0, 0), glm::u8vec4(128, 128, 128, 255)) << "(0 + 255 + 255 + 0 + 2) / 4";
  EXPECT_EQ(levels[0].at(1, 0), glm::u8vec4(255, 128, 128, 128)) << "each channel on its own, alpha too";
  // Made from the level above, not from the original: (128 + 255 + 1) / 2 = 192 for red and the
  // same for alpha.
  EXPECT_EQ(levels[1].at(0, 0), glm::u8vec4(192, 128, 128, 192));

  // A column one pixel wide averages down its length only.
  const auto column = engine::makeMipChain(filled(1, 2, {black, white}));
  ASSERT_EQ(column.size(), 1u);
  EXPECT_EQ(column[0].at(0, 0), glm::u8vec4(128, 128, 128, 255));
}

TEST(MipChain, ATextureKeepsItsLevelsUntilItsPixelsChange) {
  engine::Texture t(Image(4, 4));
  // Comparing addresses shows that the second call hands back the stored levels; equal contents
  // could also come from a rebuild.
  const std::vector<Image>* first = &t.mipLevels();
  EXPECT_EQ(first->size(), 2u);
  EXPECT_EQ(&t.mipLevels(), first);
  // The new shape has four levels instead of two, so levels left from the old picture could not
  // pass.
  t.setImage(Image(16, 2));
  EXPECT_EQ(sizes(t.mipLevels()), (std::vector<std::pair<int, int>>{{8, 1}, {4, 1}, {2, 1}, {1, 1}}));
}

}  // namespace
