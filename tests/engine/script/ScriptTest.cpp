/*
 * Checks how script text becomes numbered lines of command and arguments, and how a script that
 * cannot be read is refused. Parsing is tested on strings in memory, loading on real paths, and
 * failures are compared by their full message.
 */
#include "engine/script/Script.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace engine {
namespace {

TEST(Script, SplitsWordsKeepsQuotedTextAndSkipsComments) {
  auto s = Script::parse("# a comment\n\nwait 2.5   # trailing\r\npress NamePage.SetName \"Rider One\"\n  quit", "t.txt");
  ASSERT_TRUE(s) << s.error();
  ASSERT_EQ(s->lines.size(), 3u);
  EXPECT_EQ(s->lines[0].number, 3);
  EXPECT_EQ(s->lines[0].command, "wait");
  EXPECT_EQ(s->lines[0].args, std::vector<std::string>{"2.5"});
  // The kept text ends before the trailing comment, without the spaces or the carriage return.
  EXPECT_EQ(s->lines[0].text, "wait 2.5");
  EXPECT_EQ(s->lines[1].args, (std::vector<std::string>{"NamePage.SetName", "Rider One"}));
  EXPECT_EQ(s->lines[2].number, 5);
}

TEST(Script, AnOpenQuoteNamesFileAndLine) {
  auto s = Script::parse("wait 1\npress X \"oops\n", "flows/menu.txt");
  ASSERT_FALSE(s);
  EXPECT_EQ(s.error(), "flows/menu.txt:2: a quote is not closed");
  EXPECT_FALSE(Script::load("/no/such/script.txt"));
}

// Only a regular file of a few megabytes is read as a script: a FIFO used to hang the run and
// /dev/zero to fill the memory.
TEST(Script, OnlyARegularFileIsLoadedAndAnythingElseIsNamedAsWhatItIs) {
  // The process id keeps test processes running side by side apart, since mkfifo fails on a name
  // that exists.
  const std::string fifo = ::testing::TempDir() + "script-fifo-" + std::to_string(getpid());
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  struct Row {
    std::string path;
    std::string error;
  } rows[] = {
      {"/dev/zero", "cannot read script /dev/zero: it is a device, not a file"},
      {fifo, "cannot read script " + fifo + ": it is a FIFO, not a file"},
      {"/tmp", "cannot read script /tmp: it is a directory, not a file"},
      {"/no/such/script.txt", "cannot read script /no/such/script.txt: it cannot be read (No such file or directory)"},
  };
  for (const Row& row : rows) {
    auto s = Script::load(row.path);
    ASSERT_FALSE(s) << row.path;
    EXPECT_EQ(s.error(), row.error);
  }
  std::remove(fifo.c_str());
}

}  // namespace
}  // namespace engine
