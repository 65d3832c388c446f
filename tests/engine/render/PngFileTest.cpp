#include "engine/render/PngFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace {

// A screenshot on a full disk used to be an empty file and a success.
TEST(PngFile, AWriteThatFailsIsAnErrorAndLeavesNoEmptyPicture) {
  engine::Image image(4, 4);
  auto full = engine::PngFile::write("/dev/full", image);
  ASSERT_FALSE(full);
  EXPECT_EQ(full.error(), "cannot write \"/dev/full\": No space left on device");

  const std::string path = ::testing::TempDir() + "png-" + std::to_string(getpid()) + "/shot.png";
  ASSERT_TRUE(engine::PngFile::write(path, image));
  EXPECT_GT(std::filesystem::file_size(path), 8u);
  std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}

}  // namespace
