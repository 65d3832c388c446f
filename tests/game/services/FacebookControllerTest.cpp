// The login controller over the stand-in social network.
#include "game/services/FacebookController.h"

#include <gtest/gtest.h>

#include "engine/core/EventNames.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiEvents.h"
#include "game/common/UiKit.h"
#include "packages/social/SocialClient.h"
#include "packages/social/SocialLoginScreen.h"
#include "packages/social/TestSocialNetwork.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempSettingsStore.h"

namespace {

using game::FacebookController;

// Drives the login controller through a scene load and a scripted answer on the login screen, then
// reads the results from the library's state, the log and the recorded events.
class FacebookControllerTest : public testing_support::EngineFixture {
 protected:
  testing_support::TempSettingsStore temp;
  testing_support::LogCapture log;
  // Added while the members are being initialised, so the network is there before any scene
  // creates a controller.
  social::TestSocialNetwork& network = engine.addModule<social::TestSocialNetwork>(engine, 3);
  FacebookController* controller = nullptr;

  FacebookControllerTest() {
    engine::UiEvents::install(engine);
    engine::Log::setEnabled(true);
  }
  ~FacebookControllerTest() override { engine::Log::setEnabled(false); }

  // A scene with the controller on its login button, as the main menu has it.
  void openScene(const char* name, int build) {
    // Each call replaces the controller pointer, so after a second scene the tests talk to the
    // newest controller.
    loadScene(name, build, [this] {
      controller = &FacebookController::build(game::ui::screen("Screen"), {.size = {200.f, 0.f}});
    });
    runSeconds(0.5);  // the library's answers
  }
  // Reduces the social events to "action outcome" strings in the order they came, for example
  // "init done", so that a test can compare the whole sequence at once.
  std::vector<std::string> notes() const {
    std::vector<std::string> out;
    for (const auto& e : events)
      if (e.ev == engine::ev::Social) out.push_back(e.text("action") + " " + e.text("outcome"));
    return out;
  }
  // The login screen only appears after a frame, and the reply needs more time after the button is
  // pressed. The fatal check leaves this helper only; the calling test carries on.
  void answerLogin(bool confirm) {
    runFrames(1);
    ASSERT_NE(network.loginScreen(), nullptr);
    if (confirm) network.loginScreen()->Continue();
    else network.loginScreen()->Cancel();
    runSeconds(0.6);
  }
};

TEST_F(FacebookControllerTest, TheLibraryIsInitialisedOnceAndTheAppReportedActivatedAtEachCreation) {
  openScene("Menu", 1);
  EXPECT_TRUE(social::SocialClient::IsInitialized());
  EXPECT_EQ(log.count(FacebookController::kNotInitialized), 1);
  openScene("Menu again", 2);  // created again in the same run
  EXPECT_EQ(log.count(FacebookController::kAlreadyInitialized), 1);
  // Two creations give one init but two activations, so activation does not depend on this
  // controller having done the initialising.
  EXPECT_EQ(notes(), (std::vector<std::string>{"init done", "activate done", "activate done"}));
}

TEST_F(FacebookControllerTest, AFailedInitialisationIsOneLineAndTheButtonStillAsksTheLibrary) {
  // Has to be set before the scene opens, because the controller initialises the library when it
  // is created.
  network.behaviour().initFails = true;
  openScene("Menu", 1);
  EXPECT_EQ(log.count(FacebookController::kInitFailed), 1);
  EXPECT_EQ(notes(), std::vector<std::string>{"init failed"});
  controller->FBLogIn();
  runFrames(1);
  // The login screen appears even though initialisation failed, so the controller does not block
  // the button itself.
  EXPECT_NE(network.loginScreen(), nullptr);
}

TEST_F(FacebookControllerTest, TheButtonTogglesBetweenLoggingInWithTheReadPermissionsAndLoggingOut) {
  openScene("Menu", 1);
  EXPECT_EQ(controller->LoginTxt->text(), "LOG IN");
  controller->FBLogIn();
  answerLogin(true);
  EXPECT_TRUE(social::SocialClient::IsLoggedIn());
  EXPECT_EQ(social::SocialClient::CurrentAccessToken()->Permissions, (std::vector<std::string>{"public_profile", "email"}));
  EXPECT_EQ(log.count("permissions granted: public_profile email"), 1);
  EXPECT_EQ(controller->LoginTxt->text(), "LOG OUT");

  controller->FBLogIn();  // logged in: the same button logs out, without asking
  runFrames(1);
  // Checked after a frame, since a login screen would have needed one to show up.
  EXPECT_EQ(network.loginScreen(), nullptr);
  EXPECT_FALSE(social::SocialClient::IsLoggedIn());
  EXPECT_EQ(controller->LoginTxt->text(), "LOG IN");
  EXPECT_EQ(notes().back(), "logout done");
}

TEST_F(FacebookControllerTest, ACancelledOrFailedLoginIsOneLineAndChangesNothing) {
  openScene("Menu", 1);
  controller->FBLogIn();
  answerLogin(false);
  // The second attempt is confirmed by the player and refused by the network, so the two attempts
  // fail in different ways.
  network.behaviour().loginFails = true;
  controller->FBLogIn();
  answerLogin(true);
  // Both ways of failing write the same line, one for the cancel and one for the refusal, which
  // makes two.
  EXPECT_EQ(log.count(FacebookController::kCancelled), 2);
  EXPECT_FALSE(social::SocialClient::IsLoggedIn());
  EXPECT_TRUE(temp->values().empty()) << "nothing is stored";
}

TEST_F(FacebookControllerTest, ThePlayersUserIdAndTokenAreNeitherLoggedNorStored) {
  openScene("Menu", 1);
  controller->FBLogIn();
  answerLogin(true);
  const social::AccessToken* token = social::SocialClient::CurrentAccessToken();
  // The search below needs the real values of a live token, so the test stops if the login did not
  // produce one.
  ASSERT_NE(token, nullptr);
  for (const auto& [level, line] : log.lines()) {
    EXPECT_EQ(line.find(token->UserId), std::string::npos) << line;
    EXPECT_EQ(line.find(token->TokenString), std::string::npos) << line;
  }
  // Each event is searched in its JSON form, which covers its fields without naming them one by
  // one.
  for (const auto& e : events) EXPECT_EQ(e.toJson().find(token->UserId), std::string::npos) << e.toJson();
  EXPECT_TRUE(temp->values().empty());
}

}  // namespace
