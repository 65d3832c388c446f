// Pictures from the network: decoded, shown, and bad bytes reported and survived.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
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

constexpr std::array<std::uint8_t, 8> kPngSignatureForTest = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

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

// A sample picture of the repository (the picture decoder's seed files).
std::vector<std::uint8_t> sample(const std::string& name) {
  const char* root = std::getenv("STUNT_SOURCE_DIR");
  std::ifstream in(std::string(root ? root : ".") + "/tests/fuzz/picture/corpus/" + name, std::ios::binary);
  EXPECT_TRUE(in.good()) << name;
  return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Writes a big-endian number of `n` bytes at `at`.
void putBigEndian(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t v, int n) {
  for (int i = n - 1; i >= 0; --i, v >>= 8) bytes[at + std::size_t(i)] = std::uint8_t(v & 0xff);
}

TEST(PictureDecoder, AJpegIsDecodedToo) {
  auto decoded = engine::decodePicture(sample("tiny.jpg"));
  ASSERT_TRUE(decoded) << decoded.error();
  EXPECT_EQ(decoded->width, 3);
  EXPECT_EQ(decoded->height, 2);
}

// Pictures from outside used to be decoded in any format SDL2_image knows and at any size:
// a 76-byte BMP took 24 s and 17 GB, a 27-byte GIF declared 32769 x 17410, a PNG of
// 16000 x 16000 took 2 GB. Only PNG and JPEG are decoded, and the header's size is checked
// before anything is.
TEST(PictureDecoder, OnlyPngAndJpegOfASaneSizeAreDecoded) {
  std::vector<std::uint8_t> gif{'G', 'I', 'F', '8', '9', 'a', 0x01, 0x80, 0x02, 0x44, 0x80, 0, 0,
                                0,   0,   0,   0xff, 0xff, 0xff, 0x2c, 0, 0, 0, 0, 0x01, 0, 0};
  std::vector<std::uint8_t> bmp(76, 0);
  bmp[0] = 'B';
  bmp[1] = 'M';
  std::vector<std::uint8_t> hugePng = pngBytes(twoByTwo());
  putBigEndian(hugePng, 16, 16000, 4);  // IHDR width
  putBigEndian(hugePng, 20, 16000, 4);  // IHDR height
  std::vector<std::uint8_t> widePng = pngBytes(twoByTwo());
  putBigEndian(widePng, 16, 4097, 4);
  std::vector<std::uint8_t> hugeJpeg = sample("tiny.jpg");
  ASSERT_GT(hugeJpeg.size(), 0xa7u);
  ASSERT_EQ(hugeJpeg[0x9f], 0xc0) << "the sample's frame header moved";
  putBigEndian(hugeJpeg, 0xa3, 20000, 2);  // SOF0 height
  std::vector<std::uint8_t> noHeader(kPngSignatureForTest.begin(), kPngSignatureForTest.end());

  struct Row {
    const char* what;
    std::vector<std::uint8_t> bytes;
    std::string error;
  } rows[] = {
      {"a GIF", gif, "not a PNG or JPEG picture"},
      {"a BMP", bmp, "not a PNG or JPEG picture"},
      {"a PNG of 16000 x 16000", hugePng,
       "a picture of 16000 x 16000 pixels is larger than allowed (4096 on a side, 16 million pixels)"},
      {"a PNG one pixel too wide", widePng, "a picture of 4097 x 2 pixels is larger than allowed"},
      {"a JPEG 20000 high", hugeJpeg, "a picture of 3 x 20000 pixels is larger than allowed"},
      {"a PNG signature alone", noHeader, "a PNG picture without its header (IHDR)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    auto decoded = engine::decodePicture(row.bytes);
    ASSERT_FALSE(decoded);
    EXPECT_EQ(decoded.error().rfind(row.error, 0), 0u) << decoded.error();
  }

  // The largest sizes allowed pass the header check.
  std::vector<std::uint8_t> edge = pngBytes(twoByTwo());
  putBigEndian(edge, 16, 4096, 4);
  putBigEndian(edge, 20, 3906, 4);
  auto header = engine::readPictureHeader(edge);
  ASSERT_TRUE(header) << header.error();
  EXPECT_EQ(header->width, 4096);
  putBigEndian(edge, 20, 3907, 4);
  EXPECT_FALSE(engine::readPictureHeader(edge)) << "16 million pixels at most";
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
