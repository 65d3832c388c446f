// The social network's stand-in answers later, on the main thread, through its own login
// screen; it can fail; and the player's user id and token never reach the event log.
#include "packages/social/TestSocialNetwork.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "engine/core/EventNames.h"
#include "engine/ui/UiEvents.h"
#include "packages/social/SocialClient.h"
#include "packages/social/SocialLoginScreen.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace social {
namespace {

class SocialNetworkTest : public testing_support::EngineFixture {
 protected:
  SocialNetworkTest() { engine::UiEvents::install(engine); }

  // Starts a login and returns where its answer lands.
  std::optional<LoginResult>& logIn() {
    // The returned reference is to the fixture's own slot, which is still empty here and is filled
    // when the callback runs. It is not cleared first, so a test that logs in repeatedly has to
    // reset it.
    SocialClient::LogInWithReadPermissions({"public_profile", "email"},
                                           [this](const LoginResult& r) { result = r; });
    return result;
  }
  // Puts each social event into one string of action and outcome, such as "init done", so a whole
  // sequence can be compared at once.
  std::vector<std::string> socialNotes() const {
    std::vector<std::string> out;
    for (const auto& e : events)
      if (e.ev == engine::ev::Social) out.push_back(e.text("action") + " " + e.text("outcome"));
    return out;
  }

  testing_support::LogCapture log;
  TestSocialNetwork& network = engine.addModule<TestSocialNetwork>(engine, 7);
  std::optional<LoginResult> result;
};

TEST_F(SocialNetworkTest, InitialisingTakesAMomentAndCallsBackOnTheMainThreadSucceedingOrNot) {
  // The order matters: the failing round follows a working one, so it also shows that a failed
  // start takes the initialised state back.
  for (bool fails : {false, true}) {
    SCOPED_TRACE(fails ? "failing" : "working");
    network.behaviour().initFails = fails;
    bool done = false;
    const std::thread::id main = std::this_thread::get_id();
    // The flag becomes true only if the callback runs on the thread that made the call, so one
    // check covers both that it came and where.
    SocialClient::Init([&] { done = std::this_thread::get_id() == main; }, nullptr);
    EXPECT_FALSE(done) << "never inside the call";
    // Still waiting after 0.2 s and answered by 0.4 s, which places the delay between the two.
    runSeconds(0.2);
    EXPECT_FALSE(done);
    runSeconds(0.2);
    EXPECT_TRUE(done);
    EXPECT_EQ(SocialClient::IsInitialized(), !fails);
  }
  EXPECT_EQ(socialNotes(), (std::vector<std::string>{"init done", "init failed"}));
}

TEST_F(SocialNetworkTest, ALoginIsAskedOnTheNetworksScreenAndEndsAsThePlayerAndTheNetworkSay) {
  struct Row {
    const char* what;
    bool confirm;
    bool networkFails;
    bool loggedIn;
    bool cancelled;
  } rows[] = {
      {"the player continues", true, false, true, false},
      {"the player cancels", false, false, false, true},
      {"the network fails after the player continued", true, true, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Ends the previous row's login and drops its answer, so neither can pass for this row's.
    SocialClient::LogOut();
    result.reset();
    network.behaviour().loginFails = row.networkFails;
    std::vector<bool> gameShown;
    // Each row registers its own list, because the callback refers to a local that ends with the
    // row.
    SocialClient::Init(nullptr, [&](bool shown) { gameShown.push_back(shown); });
    logIn();
    runFrames(1);
    ASSERT_NE(network.loginScreen(), nullptr) << "the network's own screen asks";
    if (row.confirm) network.loginScreen()->Continue();
    else network.loginScreen()->Cancel();
    runSeconds(0.6);
    ASSERT_TRUE(result.has_value());
    // Cancelling is not an error: the second row has Cancelled set and an empty Error, the third
    // the reverse. Neither leaves the player logged in.
    EXPECT_EQ(result->Cancelled, row.cancelled);
    EXPECT_EQ(result->Error.empty(), !row.networkFails);
    EXPECT_EQ(SocialClient::IsLoggedIn(), row.loggedIn);
    EXPECT_EQ(gameShown, (std::vector<bool>{false, true})) << "hidden behind the screen, shown again";
    EXPECT_EQ(network.loginScreen(), nullptr);
  }
}

TEST_F(SocialNetworkTest, TheTokenHoldsThePermissionsAskedAndNeitherItNorTheUserIdIsLogged) {
  logIn();
  runFrames(1);
  network.loginScreen()->Continue();
  runSeconds(0.6);
  // Read before the logout below, after which there is no current token.
  const AccessToken* token = SocialClient::CurrentAccessToken();
  ASSERT_NE(token, nullptr);
  EXPECT_EQ(token->Permissions, (std::vector<std::string>{"public_profile", "email"}));
  ASSERT_FALSE(token->UserId.empty());
  ASSERT_FALSE(token->TokenString.empty());
  // Searches the full text of every recorded event, so a leak in any field would be found, not
  // just one in the social events.
  for (const auto& e : events) {
    const std::string line = e.toJson();
    EXPECT_EQ(line.find(token->UserId), std::string::npos) << line;
    EXPECT_EQ(line.find(token->TokenString), std::string::npos) << line;
  }
  const auto notes = eventsNamed(engine::ev::Social);
  ASSERT_FALSE(notes.empty());
  EXPECT_EQ(notes.back().text("permissions"), "public_profile,email");

  SocialClient::LogOut();
  EXPECT_FALSE(SocialClient::IsLoggedIn());
  EXPECT_EQ(SocialClient::CurrentAccessToken(), nullptr);
}

TEST_F(SocialNetworkTest, ASecondLoginWhileOneIsAskedFailsWithoutASecondScreen) {
  logIn();
  std::optional<LoginResult> second;
  SocialClient::LogInWithReadPermissions({"email"}, [&](const LoginResult& r) { second = r; });
  runFrames(2);
  // The second request is refused while the first screen is still waiting for the player, and the
  // first can then end normally.
  ASSERT_TRUE(second.has_value());
  EXPECT_FALSE(second->Error.empty());
  EXPECT_FALSE(result.has_value()) << "the first is still on screen";
  network.loginScreen()->Cancel();
  runFrames(2);
  EXPECT_TRUE(result.has_value());
}

}  // namespace
}  // namespace social
