/*
 * Reads files through readRegularFile with a byte cap and checks both sides of the cap. The
 * temporary file holds 100 bytes, so a cap of 100 lets it through and 99 refuses it.
 */
#include "engine/core/FileReading.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace {

TEST(FileReading, AFileOfExactlyTheCapIsReadAndOneByteMoreIsRefused) {
  const std::string path = ::testing::TempDir() + "filereading-" + std::to_string(getpid());
  std::ofstream(path, std::ios::binary) << std::string(100, 'x');
  auto whole = engine::readRegularFile(path, 100);
  ASSERT_TRUE(whole.ok()) << whole.error();
  EXPECT_EQ(whole.value(), std::string(100, 'x'));
  auto over = engine::readRegularFile(path, 99);
  ASSERT_FALSE(over.ok());
  EXPECT_EQ(over.error(), "is larger than 99 bytes, too large to be read");
  std::remove(path.c_str());

  // A file whose size the system does not know in advance is read to its end.
  auto status = engine::readRegularFile("/proc/self/status", 1 << 20);
  ASSERT_TRUE(status.ok()) << status.error();
  EXPECT_NE(status.value().find("Pid:"), std::string::npos);
  // Files in /proc report a size of 0, so the cap has to count the bytes actually read.
  EXPECT_FALSE(engine::readRegularFile("/proc/self/status", 10).ok());
}

}  // namespace
