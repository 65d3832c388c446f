/*
 * Runs real downloads against small servers on this machine and checks the result, the log and the
 * device's view of the network. fetch starts a download and returns at once; the result reaches
 * its callback later, when the dispatcher is drained on the test's thread. The fixture's helpers
 * therefore play the main loop, calling onInput and then drain until the result is in. Waiting is
 * bounded by deadlines, so a lost callback shows up as a failure instead of a hang. The last test
 * uses lockstep delivery, where results come in starting order.
 */
#include "engine/net/Downloader.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/core/MainThreadDispatcher.h"
#include "engine/device/Device.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"

namespace {

using engine::Download;
using engine::DownloadKind;
using engine::Downloader;
using engine::Result;
using Clock = std::chrono::steady_clock;

// A port on 127.0.0.1 where connections are never taken: the listening socket's queue is
// full, so the kernel drops every further request to connect, as a network without a route
// to the server would.
class Unanswering {
 public:
  // Listens with the shortest queue and then fills it with connections of its own. The listener is
  // never accepted from, so the queue stays full for as long as this object lives.
  Unanswering() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, which lets the kernel pick a free one; getsockname below reads back which
    // it was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 0);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    for (int& filler : fillers_) {
      // Non-blocking, because connecting to a full queue would otherwise hold up the constructor
      // itself.
      filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
      ::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
    }
    // Gives the kernel time to place the fillers in the queue before a test connects.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ~Unanswering() {
    for (int filler : fillers_) ::close(filler);
    ::close(listener_);
  }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  int listener_ = -1;
  int port_ = 0;
  int fillers_[3] = {-1, -1, -1};
};

// Holds what a downloader needs, plus a server to download from. The downloader is declared after
// the dispatcher and the device it is given, so it is destroyed before them.
class Downloads : public ::testing::Test {
 protected:
  testing_support::LogCapture log;
  testing_support::LoopbackServer server;
  engine::MainThreadDispatcher dispatcher;
  engine::Device device;
  std::unique_ptr<Downloader> downloader;

  explicit Downloads(Downloader::Delivery delivery = Downloader::Delivery::AsTheyArrive) : delivery_(delivery) {
    engine::DownloadLimits limits;
    // Ends the stalled download after one second; the tests that expect a cut allow half of that.
    limits.totalMilliseconds = 1000;  // the stalling server's test waits this long
    useLimits(limits);
  }
  void useLimits(const engine::DownloadLimits& limits) {
    // The old downloader goes first, so two never work with the same dispatcher at once.
    downloader.reset();
    downloader = std::make_unique<Downloader>(dispatcher, device, delivery_, limits);
  }

  // Starts a download and runs the main loop's hand-overs until it is done.
  Result<Download> fetch(const std::string& url, DownloadKind kind = DownloadKind::Document, bool allowFile = false) {
    std::optional<Result<Download>> got;
    downloader->fetch({url, kind, allowFile}, [&](Result<Download> r) { got = std::move(r); });
    // A callback inside fetch would run before the caller had finished setting up, even for an
    // address refused at once.
    EXPECT_FALSE(got) << "done never runs inside fetch";
    return waitFor(got);
  }
  // Waits until the request has arrived, so that a test acts on a download under way and not on
  // one still to start. After 20 s it returns anyway and leaves the failing to the checks that
  // follow.
  void untilTheServerHas(const std::string& path) {
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (server.hits(path) == 0 && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  Result<Download> waitFor(std::optional<Result<Download>>& got) {
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (!got && Clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      // onInput comes before drain because in lockstep it hands the results to the dispatcher, and
      // drain then runs their callbacks.
      downloader->onInput();
      dispatcher.drain();
    }
    // A failure of the test's own, worded so that it cannot be mistaken for one of the
    // downloader's.
    if (!got) return Result<Download>::failure("the test gave up waiting");
    return std::move(*got);
  }

 private:
  Downloader::Delivery delivery_;
};

TEST_F(Downloads, EachOutcomeIsAValueOrAnErrorSayingWhatWentWrong) {
  server.serve("/allcomman.xml", "<GameData/>");
  server.serve("/broken", "oops", 500);
  // 300 KB is above the 256 KB for a document. The last argument says whether the server announces
  // the size, so the cap is tried against both the announced size and the bytes that arrive.
  server.serveLarge("/big-known.xml", 300 * 1024, true);
  server.serveLarge("/big-chunked.xml", 300 * 1024, false);
  // 3 MB is too much for a document but within a picture's 4 MB, which shows that the cap follows
  // the kind asked for.
  server.serveLarge("/picture-3mb", 3 * 1024 * 1024, true);
  server.serveLarge("/picture-10mb", 10 * 1024 * 1024, true);
  server.serveLarge("/picture-10mb-chunked", 10 * 1024 * 1024, false);
  server.stall("/stall");
  server.redirect("/moved", "/allcomman.xml");
  server.redirect("/to-file", "file:///etc/hostname");
  server.redirect("/to-ftp", "ftp://127.0.0.1/allcomman.xml");
  // Redirects to itself, so the limit on redirects is what ends it.
  server.redirect("/loop", "/loop");

  struct Row {
    const char* path;
    DownloadKind kind;
    const char* error;  // empty: it comes
  } rows[] = {
      {"/allcomman.xml", DownloadKind::Document, ""},
      {"/broken", DownloadKind::Document, "the server answered 500"},  // an error page is no document
      {"/missing", DownloadKind::Document, "the server answered 404"},
      // The size caps hold whether or not the server says the size first.
      {"/big-known.xml", DownloadKind::Document, "larger than the 256 KB a document may be"},
      {"/big-chunked.xml", DownloadKind::Document, "larger than the 256 KB a document may be"},
      {"/picture-3mb", DownloadKind::Picture, ""},
      {"/picture-10mb", DownloadKind::Picture, "larger than the 4 MB a picture may be"},
      {"/picture-10mb-chunked", DownloadKind::Picture, "larger than the 4 MB a picture may be"},
      {"/stall", DownloadKind::Document, "timed out"},
      {"/moved", DownloadKind::Document, ""},  // redirects within http are followed
      // Redirects stay on http and https, and there are only a few of them.
      {"/to-file", DownloadKind::Document, "redirected to an address that is not http or https"},
      {"/to-ftp", DownloadKind::Document, "redirected to an address that is not http or https"},
      {"/loop", DownloadKind::Document, "more than 5 redirects"},
  };
  for (const Row& row : rows) {
    const Result<Download> got = fetch(server.url(row.path), row.kind);
    if (*row.error == 0) {
      EXPECT_TRUE(got) << row.path << ": " << got.error();
    } else {
      ASSERT_FALSE(got) << row.path;
      // Compares a part of the message, since the rest may hold details that vary.
      EXPECT_NE(got.error().find(row.error), std::string::npos) << row.path << ": " << got.error();
      // The log names the address that was asked for, not the one a redirect led to.
      EXPECT_TRUE(log.contains("the download of " + server.url(row.path) + " failed: " + got.error())) << log.all();
    }
  }
  const Result<Download> moved = fetch(server.url("/moved"));
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->text(), "<GameData/>");
  // The result carries the address the bytes came from, after the redirect.
  EXPECT_EQ(moved->url, server.url("/allcomman.xml"));
  EXPECT_EQ(moved->status, 200);
}

TEST_F(Downloads, AServerWhoseCertificateNoOneVouchesForIsRefused) {
  // This server signs its own certificate, so no authority known to the client stands behind it.
  testing_support::LoopbackServer impostor(testing_support::LoopbackServer::Tls::SelfSigned);
  impostor.serve("/allcomman.xml", "<GameData/>");
  const Result<Download> got = fetch(impostor.url("/allcomman.xml"));
  ASSERT_FALSE(got) << "certificates are verified";
  EXPECT_NE(got.error().find("certificate"), std::string::npos) << got.error();
  // The connection fails in the TLS handshake, before the request is sent.
  EXPECT_EQ(impostor.hits("/allcomman.xml"), 0) << "nothing is asked of it";
}

TEST_F(Downloads, OnlyWebAddressesAndLocalFilesWhenAllowed) {
  const auto path = std::filesystem::temp_directory_path() / ("stunt-feed-" + std::to_string(::getpid()) + ".xml");
  std::ofstream(path) << "<games/>";
  // The path is absolute and brings its own slash, which makes the three slashes of a file
  // address.
  const std::string file = "file://" + path.string();

  EXPECT_EQ(fetch(file, DownloadKind::Document, true)->text(), "<games/>");
  // allowFile is false unless asked for, so the same address that was just read is now refused.
  EXPECT_EQ(fetch(file).error(), "a file address is not taken here") << "an address from a download never reads a file";
  EXPECT_NE(fetch("ftp://127.0.0.1/a.xml").error().find("not an http or https address"), std::string::npos);
  EXPECT_NE(fetch("allcomman.xml").error().find("not an http or https address"), std::string::npos);
  std::filesystem::remove(path);
}

TEST_F(Downloads, TheDeviceReachabilityFollowsWhatTheDownloadsSee) {
  std::string closed;
  {
    testing_support::LoopbackServer gone;
    // The address outlives its server: once the scope ends nothing listens on that port, and the
    // kernel refuses connections to it.
    closed = gone.url("/allcomman.xml");
  }
  server.serve("/broken", "oops", 500);
  const auto path = std::filesystem::temp_directory_path() / ("stunt-reach-" + std::to_string(::getpid()) + ".xml");
  std::ofstream(path) << "<games/>";

  const Unanswering silent;
  engine::DownloadLimits limits;
  // Keeps the two rows that get no reply short.
  limits.connectMilliseconds = 300;  // how long a connection may wait for its reply
  useLimits(limits);

  struct Row {
    const char* what;
    std::string url;
    // The rows share one device, so their order matters: a row that "says nothing" must leave the
    // value of the row before it. The unresolved name comes once after false and once after true
    // to show this.
    bool reachableAfter;
  } rows[] = {
      {"no reply to the connection", silent.url("/allcomman.xml"), false},
      {"a local file says nothing", "file://" + path.string(), false},
      {"a name that does not resolve says nothing", "http://no-such-host.invalid/allcomman.xml", false},
      {"a server that answers with an error is there", server.url("/broken"), true},
      {"a name that does not resolve still says nothing", "http://no-such-host.invalid/allcomman.xml", true},
      {"no reply again", silent.url("/allcomman.xml"), false},
      {"a host that refuses the connection is there", closed, true},
  };
  ASSERT_TRUE(device.networkReachable());
  for (const Row& row : rows) {
    // The result is dropped here; what counts is the trace it leaves on the device.
    fetch(row.url, DownloadKind::Document, true);
    EXPECT_EQ(device.networkReachable(), row.reachableAfter) << row.what;
  }
  std::filesystem::remove(path);
}

TEST_F(Downloads, SwitchingTheNetworkOffCutsTheDownloadsUnderWayAndFailsNewOnesAtOnce) {
  server.stall("/stall");
  std::optional<Result<Download>> stalled;
  downloader->fetch({server.url("/stall")}, [&](Result<Download> r) { stalled = std::move(r); });
  // Without this wait the switch could come before the request, and the test would not show a
  // running download being cut.
  untilTheServerHas("/stall");
  device.setNetworkSwitchedOn(false);
  const auto start = Clock::now();
  const Result<Download> cut = waitFor(stalled);
  // Half the one-second limit, so a download that merely timed out would fail here.
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500)) << "cut, not timed out";
  EXPECT_EQ(cut.error(), "no network: it is switched off");
  EXPECT_FALSE(device.networkReachable());

  EXPECT_EQ(fetch(server.url("/stall")).error(), "no network: it is switched off");
  // The one hit is the first download's; the second failed without reaching the server.
  EXPECT_EQ(server.hits("/stall"), 1) << "nothing goes out while it is off";

  device.setNetworkSwitchedOn(true);
  server.serve("/allcomman.xml", "<GameData/>");
  // Switching back on is enough: the same downloader works again.
  EXPECT_TRUE(fetch(server.url("/allcomman.xml")));
}

TEST_F(Downloads, GoingAwayWithADownloadUnderWayNeitherWaitsForItNorCallsBack) {
  server.stall("/stall");
  bool called = false;
  downloader->fetch({server.url("/stall")}, [&](Result<Download>) { called = true; });
  untilTheServerHas("/stall");
  const auto start = Clock::now();
  // Destroying the downloader must abandon the transfer; waiting for it would take up to the
  // one-second limit.
  downloader.reset();
  // Runs whatever was already posted, so a callback left behind in the dispatcher would show.
  dispatcher.drain();
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500));
  EXPECT_FALSE(called);
}

// The same fixture with the other delivery, in which a frame waits for its downloads so that
// results do not depend on network speed.
class LockstepDownloads : public Downloads {
 protected:
  LockstepDownloads() : Downloads(Downloader::Delivery::Lockstep) {}
};

TEST_F(LockstepDownloads, TheNextFrameHandsOverEveryResultInTheOrderTheDownloadsStarted) {
  // The slow answer is started first, so handing results over as they arrive would put the fast
  // one ahead.
  server.serveSlowly("/slow.xml", "<GameData/>", 200);
  server.serve("/fast.xml", "<games/>");
  std::vector<std::string> order;
  downloader->fetch({server.url("/slow.xml")}, [&](Result<Download> r) { order.push_back(std::string(r->text())); });
  downloader->fetch({server.url("/fast.xml")}, [&](Result<Download> r) { order.push_back(std::string(r->text())); });
  // Refused without any network use, yet it keeps its place as third; the first six letters of its
  // error are "not an".
  downloader->fetch({"gopher://x"}, [&](Result<Download> r) { order.push_back(r.error().substr(0, 6)); });
  // Time enough for the fast answer but not for the one that takes 200 ms.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  dispatcher.drain();
  EXPECT_TRUE(order.empty()) << "nothing before the frame's hand-over, however soon it came";
  downloader->onInput();  // waits for the slow one
  // A download counts as pending until its callback has run, so the three are still counted after
  // onInput.
  EXPECT_EQ(downloader->pending(), 3);
  dispatcher.drain();
  EXPECT_EQ(order, (std::vector<std::string>{"<GameData/>", "<games/>", "not an"}));
  EXPECT_EQ(downloader->pending(), 0);
}

}  // namespace
