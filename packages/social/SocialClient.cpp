/*
 * Passes the game's static calls on to the network that is current at that moment, keeping no
 * state of its own. Without one, requests are logged and dropped, and questions answer false or
 * null.
 */
#include "packages/social/SocialClient.h"

#include "engine/core/Log.h"
#include "packages/social/TestSocialNetwork.h"

namespace social {
namespace {

// Used by the calls that ask for something. The plain questions look up the network themselves, so
// asking them often does not fill the log.
TestSocialNetwork* network(std::string_view what) {
  TestSocialNetwork* n = TestSocialNetwork::current();
  // A run without the network (a tool, a test of something else): nothing answers.
  if (!n) engine::Log::info("no social network in this run: " + std::string(what) + " goes nowhere");
  return n;
}

}  // namespace

bool SocialClient::IsInitialized() {
  const TestSocialNetwork* n = TestSocialNetwork::current();
  return n && n->initialized();
}

void SocialClient::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideUnity) {
  // With no network both callbacks are dropped without being called.
  if (TestSocialNetwork* n = network("initialising")) n->init(std::move(onInitComplete), std::move(onHideUnity));
}

void SocialClient::ActivateApp() {
  if (TestSocialNetwork* n = network("activating the app")) n->activateApp();
}

bool SocialClient::IsLoggedIn() {
  const TestSocialNetwork* n = TestSocialNetwork::current();
  // Logged in means holding a token; initialisation is not looked at.
  return n && n->token();
}

void SocialClient::LogInWithReadPermissions(std::vector<std::string> permissions,
                                            std::function<void(const LoginResult&)> callback) {
  if (TestSocialNetwork* n = network("a login")) n->logIn(std::move(permissions), std::move(callback));
}

void SocialClient::LogOut() {
  if (TestSocialNetwork* n = network("a logout")) n->logOut();
}

const AccessToken* SocialClient::CurrentAccessToken() {
  const TestSocialNetwork* n = TestSocialNetwork::current();
  return n ? n->token() : nullptr;
}

}  // namespace social
