// Opening web addresses: only plain http and https ones reach the desktop's handler, and
// every address asked for is in the event log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EventNames.h"
#include "engine/device/Device.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

class OpenUrl : public testing_support::EngineFixture {
 protected:
  testing_support::LogCapture log;
  std::vector<std::string> handed;  // what reached the opener
  void SetUp() override {
    engine.device().setUrlOpener([this](const std::string& url) {
      handed.push_back(url);
      return true;
    });
  }
};

TEST_F(OpenUrl, OnlyPlainWebAddressesReachTheOpenerAndEveryOneIsLogged) {
  struct Row {
    const char* what;
    std::string url;
    bool opened;
  } rows[] = {
      {"https", "https://files.kestrelmoor.example.org/PrivacyPolicy.html", true},
      {"http, in capitals", "HTTP://example.org/a?b=c&d=e", true},
      {"the store's scheme is not a web address", "market://details?id=com.stuntrider.game", false},
      {"a local file", "file:///etc/passwd", false},
      {"a leading dash an opener would read as an option", "-https://example.org", false},
      {"a space splits nothing, but is refused", "https://example.org/a b", false},
      {"a line break", "https://example.org/\nrm", false},
      {"a tab", "https://example.org/\t", false},
      {"nothing", "", false},
      {"far too long", "https://example.org/" + std::string(3000, 'a'), false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    handed.clear();
    events.clear();
    EXPECT_EQ(engine.device().openUrl(row.url), row.opened);
    EXPECT_EQ(handed, row.opened ? std::vector<std::string>{row.url} : std::vector<std::string>{});
    const auto logged = eventsNamed(engine::ev::UrlOpen);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].text("url"), row.url);
    EXPECT_EQ(logged[0].fields.back().value, engine::EventValue(row.opened));
  }
  EXPECT_GE(log.count("is not opened"), 8);
}

TEST_F(OpenUrl, AnOpenerThatFailsIsReportedAndLoggedAsNotOpened) {
  engine.device().setUrlOpener([](const std::string&) { return false; });
  EXPECT_FALSE(engine.device().openUrl("https://example.org/"));
  EXPECT_EQ(eventsNamed(engine::ev::UrlOpen)[0].fields.back().value, engine::EventValue(false));
  EXPECT_EQ(log.count("could not be opened"), 1);
}

TEST(DeviceMemory, APinnedMemorySizeIsWhatTheDeviceReports) {
  engine::Device device;
  EXPECT_GT(device.systemMemoryMegabytes(), 0) << "the machine's own";
  device.pinSystemMemoryMegabytes(2049);
  EXPECT_EQ(device.systemMemoryMegabytes(), 2049);
}

}  // namespace
