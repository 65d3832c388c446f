// Pictures from the network: decoded, shown, and bad bytes reported and survived.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "engine/render/PngFile.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PictureDecoder.h"
#include "engine/ui/RawPicture.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/LogCapture.h"

namespace ui_tests {
namespace {

// The bytes of a PNG file of `image`, as a download would bring them.
std::vector<std::uint8_t> pngBytes(const engine::Image& image) {
  const auto path = std::filesystem::temp_directory_path() / ("stunt-ui-" + std::to_string(::getpid()) + ".png");
  EXPECT_TRUE(engine::PngFile::write(path.string(), image));
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(path);
  return bytes;
}

engine::Image twoByTwo() {
  engine::Image img(2, 2);
  img.set(0, 0, {255, 0, 0, 255});
  img.set(1, 0, {0, 255, 0, 255});
  img.set(0, 1, {0, 0, 255, 255});
  img.set(1, 1, {255, 255, 255, 128});
  return img;
}

TEST(PictureDecoder, APngComesBackPixelForPixel) {
  auto decoded = engine::decodePicture(pngBytes(twoByTwo()));
  ASSERT_TRUE(decoded) << decoded.error();
  EXPECT_EQ(decoded->width, 2);
  EXPECT_EQ(decoded->height, 2);
  EXPECT_EQ(decoded->rgba, twoByTwo().rgba);
}

TEST(PictureDecoder, BytesThatAreNoPictureAreAnErrorValue) {
  const std::vector<std::uint8_t> garbage{'<', 'h', 't', 'm', 'l', '>', 0, 1, 2, 3};
  std::vector<std::uint8_t> cut = pngBytes(twoByTwo());
  cut.resize(cut.size() / 2);
  for (const auto& bytes : {garbage, cut, std::vector<std::uint8_t>{}}) {
    auto decoded = engine::decodePicture(bytes);
    EXPECT_FALSE(decoded);
    EXPECT_FALSE(decoded.error().empty());
  }
}

class RawPictures : public UiFixture {};

TEST_F(RawPictures, ADownloadedPictureIsShownAndBadBytesKeepTheOldOne) {
  testing_support::LogCapture log;
  auto& picture = box("MenuAd", canvas("Canvas"), {.size = {300, 200}}).add<engine::RawPicture>();
  ASSERT_TRUE(picture.setPictureBytes(pngBytes(twoByTwo()), "menu ad"));
  ASSERT_TRUE(picture.texture);
  const engine::Texture* shown = picture.texture.get();
  EXPECT_EQ(shown->width(), 2);

  const std::vector<std::uint8_t> page{'N', 'o', 't', ' ', 'F', 'o', 'u', 'n', 'd'};
  auto result = picture.setPictureBytes(page, "from https://files.example.org/ad.png");
  EXPECT_FALSE(result);
  EXPECT_EQ(picture.texture.get(), shown) << "the picture shown before stays";
  EXPECT_TRUE(log.contains("the picture from https://files.example.org/ad.png cannot be shown")) << log.all();
}

}  // namespace
}  // namespace ui_tests
