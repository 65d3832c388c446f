/*
 * Runs the feed check on local files and on a loopback server, then compares its exit code, output
 * and error text. Exit code 0 stands for a clean feed, 1 for one with faults and 2 for one that
 * cannot be read. The log is captured during each run, so only the two streams handed to the check
 * are examined.
 */
#include "app/FeedCheckCommand.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"

namespace {

namespace fs = std::filesystem;

// Without the variable, the test data is found only when the tests run from the top of the source
// tree.
fs::path sourceDir() {
  const char* dir = std::getenv("STUNT_SOURCE_DIR");
  return dir ? fs::path(dir) : fs::current_path();
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Checked {
  int exit;
  std::string out, err;
};

Checked check(const std::string& feed) {
  const testing_support::LogCapture quiet;  // the downloads report their failures too
  std::ostringstream out, err;
  const int exit = app::runFeedCheck(feed, out, err);
  return {exit, out.str(), err.str()};
}

// Every line but the first, which names the feed as it was given.
std::string withoutFeedLine(const std::string& report) { return report.substr(report.find('\n') + 1); }

// Each feed in tests/data/feeds has the report the check must print beside it
// (<name>.report); good-* feeds are clean (exit code 0), bad-* ones have faults (1).
TEST(FeedCheck, EachFeedOfTheTestDataGetsItsExpectedReport) {
  const fs::path dir = sourceDir() / "tests/data/feeds";
  int feeds = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    // The expected .report files lie in the same folder and are not feeds themselves.
    if (entry.path().extension() != ".xml") continue;
    ++feeds;
    const std::string name = entry.path().filename().string();
    const Checked got = check(entry.path().string());
    EXPECT_EQ(got.exit, name.starts_with("good-") ? 0 : 1) << name << "\n" << got.out;
    // The feed line depends on where the checkout lies, so it is tested against this run's path
    // and cut from both reports before they are compared.
    EXPECT_EQ(got.out.substr(0, got.out.find('\n')), "feed: " + entry.path().string());
    fs::path expected = entry.path();
    expected.replace_extension(".report");
    EXPECT_EQ(withoutFeedLine(got.out), withoutFeedLine(readFile(expected))) << name;
    EXPECT_EQ(got.err, "") << name;
  }
  // A folder without feeds would otherwise pass with nothing checked.
  EXPECT_GE(feeds, 2) << "no feeds found in " << dir;
}

// The publisher's example feeds live in shared/feeds beside the checkout (or beside the
// folder of work trees).
TEST(FeedCheck, ThePublishersExampleFeedsAreClean) {
  fs::path dir;
  // Climbs until a folder holds the feeds: from /a/b/src it tries /a/b, then /a. It stops at the
  // root, which has no relative path, without looking there.
  for (fs::path up = sourceDir().parent_path(); dir.empty() && up.has_relative_path(); up = up.parent_path())
    if (fs::exists(up / "shared/feeds/allcomman.xml")) dir = up / "shared/feeds";
  // These feeds are optional, so a checkout without them skips the test and does not fail.
  if (dir.empty()) GTEST_SKIP() << "no example feeds beside " << sourceDir();
  for (const char* name : {"allcomman.xml", "Driving.xml"}) {
    const Checked got = check((dir / name).string());
    EXPECT_EQ(got.exit, 0) << name << "\n" << got.out;
    EXPECT_NE(got.out.find("result: clean"), std::string::npos) << got.out;
  }
}

TEST(FeedCheck, AFeedFetchedFromAServerIsCheckedAsTheGameFetchesIt) {
  testing_support::LoopbackServer server;
  // The served document is a local feed with faults, so exit code 1 and the fault's line number
  // show that the fetched text itself was checked.
  server.serve("/allcomman.xml", readFile(sourceDir() / "tests/data/feeds/bad-common-lists.xml"));
  server.serve("/broken.xml", "oops", 500);
  // 10 << 20 is 10,485,760, forty times the 262,144 bytes in 256 KB.
  server.serveLarge("/huge.xml", 10 << 20, false);

  const Checked fetched = check(server.url("/allcomman.xml"));
  EXPECT_EQ(fetched.exit, 1);
  EXPECT_NE(fetched.out.find("fault: line 6: PopUpLvls RateInLvls: empty, not a list of integers"), std::string::npos)
      << fetched.out;

  // What cannot be read at all: exit code 2 and the reason on the error stream.
  struct Row {
    std::string feed;
    const char* reason;
  } rows[] = {
      {server.url("/broken.xml"), "the server answered 500"},
      {server.url("/huge.xml"), "larger than the 256 KB a document may be"},
      {"/no/such/feed.xml", "cannot open the file"},
      {"file:///no/such/feed.xml", "Couldn't read a file"},
  };
  for (const Row& row : rows) {
    const Checked got = check(row.feed);
    EXPECT_EQ(got.exit, 2) << row.feed << "\n" << got.out;
    // An unreadable feed must not leave a partial report on the output stream.
    EXPECT_EQ(got.out, "") << row.feed;
    EXPECT_NE(got.err.find(row.feed + ": cannot be read: "), std::string::npos) << got.err;
    EXPECT_NE(got.err.find(row.reason), std::string::npos) << got.err;
  }
}

TEST(FeedCheck, ALocalFileLargerThanTheGameTakesCannotBeRead) {
  // The process id keeps test runs going on at the same time from sharing one file.
  const fs::path path = fs::temp_directory_path() / ("stunt-huge-" + std::to_string(::getpid()) + ".xml");
  // The 307,200 spaces and 21 characters of tags exceed 262,144 bytes, while the XML stays well
  // formed, so size is what is tested. The temporary stream closes at the end of this statement,
  // which puts the whole text in the file before the check reads it.
  std::ofstream(path) << "<GameData>" << std::string(300 * 1024, ' ') << "</GameData>";
  const Checked got = check(path.string());
  fs::remove(path);
  EXPECT_EQ(got.exit, 2);
  EXPECT_NE(got.err.find("larger than the 256 KB a document may be"), std::string::npos) << got.err;
}

}  // namespace
