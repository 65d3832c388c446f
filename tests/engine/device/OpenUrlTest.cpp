// Opening addresses: only web addresses and the store's scheme reach the desktop's handler
// (the store's scheme as its web page), and every address asked for is in the event log.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "engine/core/EventNames.h"
#include "engine/device/Device.h"
#include "engine/device/ProgramStart.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

// Replaces the desktop's opener with one that records the address, so no browser starts. Tests
// that need another opener or store address set it over these.
class OpenUrl : public testing_support::EngineFixture {
 protected:
  testing_support::LogCapture log;
  std::vector<std::string> handed;  // what reached the opener
  void SetUp() override {
    engine.device().setStoreWebAddress("https://store.example.org/store/apps");
    engine.device().setUrlOpener([this](const std::string& url) {
      // Reports success, so openUrl returns false in the table below just for addresses it refused
      // itself.
      handed.push_back(url);
      return true;
    });
  }
};

// Runs accepted and refused addresses through one device and checks the return value, what the
// opener got and the event for each. The opener sees capitals and query strings unchanged; the
// store's scheme is the one that is rewritten.
TEST_F(OpenUrl, OnlyWebAndStoreAddressesReachTheOpenerAndEveryOneIsLogged) {
  struct Row {
    const char* what;
    std::string url;
    std::string handedOn;  // "" when refused
  } rows[] = {
      {"https", "https://files.kestrelmoor.example.org/PrivacyPolicy.html",
       "https://files.kestrelmoor.example.org/PrivacyPolicy.html"},
      {"http, in capitals", "HTTP://example.org/a?b=c&d=e", "HTTP://example.org/a?b=c&d=e"},
      {"the store's scheme opens as the store's web page", "market://details?id=com.stuntrider.game",
       "https://store.example.org/store/apps/details?id=com.stuntrider.game"},
      {"a local file", "file:///etc/passwd", ""},
      {"a script", "javascript:alert(1)", ""},
      {"a leading dash an opener would read as an option", "--help", ""},
      {"a dash before a web address", "-https://example.org", ""},
      {"a space", "https://example.org/a b", ""},
      {"a line break", "https://example.org/\nrm", ""},
      {"a tab", "https://example.org/\t", ""},
      {"a command after a semicolon", "https://example.org/;reboot", ""},
      {"a command in backticks", "https://example.org/`reboot`", ""},
      {"a command substitution", "https://example.org/$(reboot)", ""},
      {"a pipe", "https://example.org/|reboot", ""},
      {"a quote", "https://example.org/'x", ""},
      {"a byte that is no ASCII", "https://example.org/\xc3\xa9", ""},
      {"the store's scheme hiding a command", "market://details?id=x;reboot", ""},
      {"nothing", "", ""},
      {"far too long", "https://example.org/" + std::string(3000, 'a'), ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    handed.clear();
    // The event list and handed are emptied for each row, so the counts below belong to this
    // address alone.
    events.clear();
    const bool opened = !row.handedOn.empty();
    EXPECT_EQ(engine.device().openUrl(row.url), opened);
    // A refused address must not reach the opener at all, not even in a cleaned-up form.
    EXPECT_EQ(handed, opened ? std::vector<std::string>{row.handedOn} : std::vector<std::string>{});
    const auto logged = eventsNamed(engine::ev::UrlOpen);
    // An ASSERT, because the lines below index the first event.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].text("url"), row.url) << "the log keeps the address as it was asked for";
    EXPECT_EQ(*logged[0].find("opened"), engine::EventValue(opened));
  }
  // The log capture is not cleared between rows: 19 rows less the 3 that open leave 16 refusals.
  EXPECT_EQ(log.count("is not opened"), 16);
}

TEST_F(OpenUrl, TheStoresSchemeIsRefusedWhenNoStoreWebPageIsSet) {
  // With no page to turn it into, the store's scheme has nowhere to go, and the opener is not
  // tried with the raw address.
  engine.device().setStoreWebAddress("");
  EXPECT_FALSE(engine.device().openUrl("market://details?id=com.stuntrider.game"));
  EXPECT_TRUE(handed.empty());
  EXPECT_EQ(log.count("no store web page is set"), 1);
}

TEST_F(OpenUrl, AnOpenerThatFailsIsReportedAndLoggedAsNotOpened) {
  // The address itself is acceptable here, so the failure can come from the opener alone.
  engine.device().setUrlOpener([](const std::string&) { return false; });
  EXPECT_FALSE(engine.device().openUrl("https://example.org/"));
  EXPECT_EQ(*eventsNamed(engine::ev::UrlOpen)[0].find("opened"), engine::EventValue(false));
  EXPECT_EQ(log.count("could not be opened"), 1);
}

// The desktop's programs get their arguments as they stand: no shell splits or runs them.
TEST(ProgramStart, AnArgumentReachesTheProgramWholeAndAMissingProgramIsNotStarted) {
  namespace fs = std::filesystem;
  // The process id gives each run its own directory, which is removed at the end.
  const fs::path dir = fs::path(::testing::TempDir()) / ("program-start-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // A shell would split this at the space and take the part after the semicolon as a second
  // command.
  const std::string tricky = (dir / "a b;touch c").string();
  ASSERT_TRUE(engine::startProgram({"touch", tricky}));
  // The started program may still be running when startProgram returns, so the file is polled for,
  // up to 200 * 10 ms = 2 s.
  for (int i = 0; i < 200 && !fs::exists(tricky); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(fs::exists(tricky)) << "one file, named by the whole argument";
  EXPECT_FALSE(fs::exists(dir / "c")) << "nothing after the semicolon ran";
  // A program that cannot be found is reported to the caller as a failed start, and so is an empty
  // command.
  EXPECT_FALSE(engine::startProgram({"stuntrider-no-such-program"}));
  EXPECT_FALSE(engine::startProgram({}));
  fs::remove_all(dir);
}

class ShareAndLeave : public testing_support::EngineFixture {
 protected:
  testing_support::LogCapture log;
};

TEST_F(ShareAndLeave, ShareGoesWhereTheSheetPutsItAndIsLogged) {
  // Without a share sheet the call still returns and still writes an event, which is the first of
  // the two checked below.
  EXPECT_EQ(engine.device().share("Stunt Rider", "All New Exciting Game"), engine::Device::ShareVia::None)
      << "no sheet, no clipboard";
  EXPECT_EQ(log.count("nothing was shared"), 1);
  std::string clipboard;
  // The sheet decides where the text goes, and its return value becomes both share's result and
  // the event's "via".
  engine.device().setShareSheet([&](const std::string&, const std::string& text) {
    clipboard = text;
    return engine::Device::ShareVia::Clipboard;
  });
  EXPECT_EQ(engine.device().share("Stunt Rider", "line one\nline two"), engine::Device::ShareVia::Clipboard);
  // The line break arrives unchanged, unlike in an address, where it leads to a refusal.
  EXPECT_EQ(clipboard, "line one\nline two");
  const auto shared = eventsNamed(engine::ev::Share);
  ASSERT_EQ(shared.size(), 2u);
  EXPECT_EQ(shared[0].text("via"), "none");
  EXPECT_EQ(shared[1].text("via"), "clipboard");
  EXPECT_EQ(shared[1].text("title"), "Stunt Rider");
  EXPECT_EQ(shared[1].text("text"), "line one\nline two");
}

TEST_F(ShareAndLeave, LeavingEndsTheEnginesRunCleanlyAndADeviceWithoutAWayOutSaysSo) {
  // The fixture's device is tied to its engine, so leaving turns into a quit request with exit
  // code 0.
  EXPECT_TRUE(engine.device().leaveApp());
  EXPECT_TRUE(engine.quitRequested());
  EXPECT_EQ(engine.exitCode(), 0);

  // A device made on its own has no engine to end, so leaveApp returns false and logs it.
  engine::Device alone;
  EXPECT_FALSE(alone.leaveApp());
  EXPECT_EQ(log.count("cannot leave"), 1);
}

TEST(DeviceMemory, APinnedMemorySizeIsWhatTheDeviceReports) {
  engine::Device device;
  EXPECT_GT(device.systemMemoryMegabytes(), 0) << "the machine's own";
  // From here the pinned number replaces the machine's own, so code that depends on memory size
  // can be tested on any machine.
  device.pinSystemMemoryMegabytes(2049);
  EXPECT_EQ(device.systemMemoryMegabytes(), 2049);
}

}  // namespace
