#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectLayout.h"

namespace engine {
class SceneObject;
class TextLabel;
}  // namespace engine

namespace social {
struct LoginResult;
}

namespace game {

// Connects the game to the social network (Facebook) through its client library: when
// created it initialises the library, or, created again later in the run, only reports the
// app as activated. Its login button toggles between logging in with the read permissions
// and logging out. Nothing in the game uses the login: nothing is read from the network,
// and the player's user id and access token are never logged or stored.
class FacebookController : public engine::Component {
 public:
  static inline engine::Ref<FacebookController> instance;

  static constexpr std::string_view kAlreadyInitialized = "------- FB already initialized call activate app";
  static constexpr std::string_view kNotInitialized = "------- FB not initialized call Init";
  static constexpr std::string_view kInitFailed = "Failed to Initialize the Facebook SDK";
  static constexpr std::string_view kCancelled = "User cancelled login";

  std::vector<std::string> perms{"public_profile", "email"};
  engine::Ref<engine::TextLabel> LoginTxt;  // the login button's label: what a press will do

  // The controller with its login button on `parent` at `place`.
  static FacebookController& build(engine::SceneObject& parent, const engine::RectLayout::Placement& place);

  void InitCallback();
  // The library hides the game behind its screens and shows it again; only logged.
  void OnHideUnity(bool isGameShown);
  // Bound to the login button: logs in, or out when logged in.
  void FBLogIn();
  void FBLogOut();
  void AuthCallback(const social::LoginResult& result);
  // Sharing goes through the share sheet (NativeShareHandler); this does nothing.
  void FBShare() {}

  void onCreated() override;

 private:
  void showLoginState();
};

}  // namespace game
