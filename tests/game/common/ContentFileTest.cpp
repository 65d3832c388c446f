// Reading a content file: only regular files of a sane size, and every way the text can
// fail to be a JSON object is the reader's ordinary error naming file, place and problem.
#include "game/common/ContentFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/LogCapture.h"

namespace {

namespace fs = std::filesystem;

class ContentFile : public ::testing::Test {
 protected:
  std::string dir = ::testing::TempDir() + "contentfile-" + std::to_string(getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name();
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }
  std::string write(const std::string& name, const std::string& text) {
    const std::string path = dir + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
};

TEST_F(ContentFile, TextThatIsNotAJsonObjectIsNamedByFilePlaceAndProblem) {
  struct Row {
    const char* text;
    const char* report;
  } rows[] = {
      // A number beyond a double's range: the parser's out-of-range fault, not a crash.
      {"{\"AdDelay\": 1e400}", "x.json: not JSON: line 1, column 17: number overflow parsing '1e400'"},
      {"{\n  \"a\": 1,\n  \"b\": -1e309\n}", "x.json: not JSON: line 3, column 13: number overflow parsing '-1e309'"},
      // A syntax error says where it is and what the parser read.
      {"{\"a\": tru}", "x.json: not JSON: line 1, column 10: syntax error while parsing value - invalid literal; last read: '\"a\": tru}'"},
      {"", "x.json: not JSON: line 1, column 1: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal"},
      // Bytes that are not UTF-8 inside a text.
      {"{\"a\": \"\xff\"}", "x.json: not JSON: line 1, column 8: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: '\"\xff'"},
      // Well-formed JSON of the wrong kind.
      {"[1, 2]", "x.json: not a JSON object"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    testing_support::LogCapture log;
    auto root = game::parseContentObject(row.text, "x.json");
    ASSERT_FALSE(root.ok());
    EXPECT_EQ(root.error(), row.report);
    EXPECT_EQ(log.count(row.report), 1) << log.all();
    EXPECT_EQ(log.lines().size(), 1u) << log.all();
  }
}

TEST_F(ContentFile, OnlyARegularFileOfAFewMegabytesIsRead) {
  const std::string fifo = dir + "/fifo.json";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::string big(game::kMaxContentBytes + 1, ' ');
  big.front() = '{';
  big.back() = '}';
  const std::string large = write("large.json", big);
  struct Row {
    std::string path;
    std::string problem;
  } rows[] = {
      {dir, "is a directory, not a file"},
      // Opening a FIFO with no writer used to wait for ever.
      {fifo, "is a FIFO, not a file"},
      // /dev/zero used to be read until memory ran out.
      {"/dev/zero", "is a device, not a file"},
      {large, "is larger than 4 MB, too large to be read"},
      {dir + "/missing.json", "cannot be read (No such file or directory)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    testing_support::LogCapture log;
    auto root = game::loadContentObject(row.path);
    ASSERT_FALSE(root.ok());
    EXPECT_EQ(root.error(), row.path + ": " + row.problem);
    EXPECT_EQ(log.count(row.path + ": " + row.problem), 1) << log.all();
  }

  big.resize(game::kMaxContentBytes);
  big.back() = '}';
  testing_support::LogCapture log;
  auto atTheCap = game::loadContentObject(write("cap.json", big));
  EXPECT_TRUE(atTheCap.ok()) << atTheCap.error();
  EXPECT_TRUE(log.lines().empty()) << log.all();
}

}  // namespace
