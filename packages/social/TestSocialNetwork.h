#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ClockedWorker.h"
#include "engine/core/Random.h"
#include "engine/module/EngineModule.h"
#include "engine/scene/Ref.h"
#include "packages/social/SocialClient.h"

namespace engine {
class ModuleHost;
}

namespace social {

class SocialLoginScreen;

// The social network of this game's runs: a stand-in for the network's service that
// answers as the real one does. Initialising takes a moment and may fail; a login shows the
// network's own login screen (SocialLoginScreen), where the player continues or cancels,
// and then takes a moment more and may fail. Answers are worked out on the network's own
// thread and delivered to the game on the main thread, as the client library does.
//
// It is an engine module: at the start of each frame its thread answers what is due by the
// frame's real time, so a headless run answers on the same frames every time. It writes
// `social` {action, outcome} to the event log (a login adds the permissions granted);
// never the user id or the token. SocialClient reaches it as the current network.
class TestSocialNetwork : public engine::EngineModule {
 public:
  struct Behaviour {
    float initSeconds = 0.3f;   // real seconds the initialisation takes
    bool initFails = false;     // the initialisation ends without the library ready
    float loginSeconds = 0.5f;  // real seconds from "continue" to the answer
    bool loginFails = false;    // the network answers a login with an error
  };

  TestSocialNetwork(engine::ModuleHost& host, std::uint64_t seed);
  ~TestSocialNetwork() override;
  TestSocialNetwork(const TestSocialNetwork&) = delete;
  TestSocialNetwork& operator=(const TestSocialNetwork&) = delete;

  static TestSocialNetwork* current() { return current_; }

  Behaviour& behaviour() { return behaviour_; }
  // The login screen on show, if any.
  SocialLoginScreen* loginScreen() const;
  engine::ClockedWorker& worker() { return worker_; }

  void onInput() override;

  // What the client library asks (main thread).
  bool initialized() const { return initialized_; }
  void init(std::function<void()> onInitComplete, std::function<void(bool)> onHideUnity);
  void activateApp();
  void logIn(std::vector<std::string> permissions, std::function<void(const LoginResult&)> callback);
  void logOut();
  const AccessToken* token() const { return token_ ? &*token_ : nullptr; }

 private:
  void answer(bool confirmed);
  void finishLogin(const LoginResult& result);
  void note(std::string_view action, std::string_view outcome, std::string permissions = {});
  // Runs `task` on the main thread, after `delaySeconds` worked out on the network's thread.
  void later(double delaySeconds, std::function<void()> task);

  engine::ModuleHost& host_;
  engine::Random random_;
  Behaviour behaviour_;
  bool initialized_ = false;
  bool initStarted_ = false;
  std::function<void(bool)> onHideUnity_;
  std::optional<AccessToken> token_;
  std::vector<std::string> asked_;  // the permissions of the login under way
  std::function<void(const LoginResult&)> loginCallback_;
  engine::Ref<SocialLoginScreen> screen_;
  engine::ClockedWorker worker_;  // last: its thread stops before the rest goes
  static inline TestSocialNetwork* current_ = nullptr;
};

}  // namespace social
