/*
 * Puts a login button on screen with its controller on the same object, and passes presses on to
 * the social client library. The library holds the login state; it is asked afresh for each press
 * and each label change, so no copy here can go stale. Initialisation and login finish through
 * callbacks, which may arrive after the controller is gone.
 */
#include "game/services/FacebookController.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/common/UiKit.h"
#include "packages/social/SocialClient.h"

namespace game {

FacebookController& FacebookController::build(engine::SceneObject& parent, const engine::RectLayout::Placement& place) {
  // The controller sits on its button, made first and bound to the controller that follows.
  auto controller = std::make_shared<engine::Ref<FacebookController>>();
  // The lambda shares the holder, not a copy of the empty Ref in it, so the address stored after
  // the controller is added reaches the operation already moved into the button. Until then a
  // press does nothing.
  engine::Operation logIn{"FacebookController.FBLogIn", [controller](const engine::OperationArg&) {
                            if (FacebookController* c = controller->get()) c->FBLogIn();
                          }};
  engine::Button& b = ui::secondaryButton(parent, "FBLoginBtn", "LOG IN", place, std::move(logIn));
  auto& c = b.object().add<FacebookController>();
  *controller = &c;
  if (engine::SceneObject* text = b.object().findChild("Text")) c.LoginTxt = text->get<engine::TextLabel>();
  return c;
}

void FacebookController::onCreated() {
  if (social::SocialClient::IsInitialized()) {
    // Created again in a later scene: the library is up already.
    engine::Log::info(kAlreadyInitialized);
    social::SocialClient::ActivateApp();
  } else {
    engine::Log::info(kNotInitialized);
    // Each callback captures a life token beside the raw this and tests it first, because the
    // library can outlive the scene that owns this component.
    social::SocialClient::Init(
        [life = lifeToken(), this] {
          if (!life.expired()) InitCallback();
        },
        [life = lifeToken(), this](bool isGameShown) {
          if (!life.expired()) OnHideUnity(isGameShown);
        });
  }
  showLoginState();
}

void FacebookController::InitCallback() {
  // The callback itself does not say whether initialisation worked, so the library is asked again.
  if (social::SocialClient::IsInitialized()) social::SocialClient::ActivateApp();
  else engine::Log::error(kInitFailed);
}

void FacebookController::OnHideUnity(bool isGameShown) {
  // The game is not paused behind the network's screens.
  engine::Log::info(std::string("FB game shown=") + (isGameShown ? "true" : "false"));
}

void FacebookController::FBLogIn() {
  if (social::SocialClient::IsLoggedIn()) {
    FBLogOut();
    return;
  }
  social::SocialClient::LogInWithReadPermissions(perms, [life = lifeToken(), this](const social::LoginResult& result) {
    if (!life.expired()) AuthCallback(result);
  });
}

void FacebookController::FBLogOut() {
  social::SocialClient::LogOut();
  showLoginState();
}

void FacebookController::AuthCallback(const social::LoginResult& result) {
  // The library's state decides, not the result. When not logged in, an empty Error leaves just
  // the cancelled line, while a filled one adds a warning.
  if (social::SocialClient::IsLoggedIn()) {
    // Only what the game was granted: the user id and the token are the player's secrets.
    std::string granted;
    // Without a token the list stays empty. Each permission brings its own leading space, so two
    // give ": public_profile email" after the text.
    if (const social::AccessToken* token = social::SocialClient::CurrentAccessToken())
      for (const std::string& permission : token->Permissions) granted += " " + permission;
    engine::Log::info("FB logged in; permissions granted:" + granted);
  } else {
    engine::Log::info(kCancelled);
    if (!result.Error.empty()) engine::Log::warning("FB login failed: " + result.Error);
  }
  showLoginState();
}

void FacebookController::showLoginState() {
  if (LoginTxt) LoginTxt->setText(social::SocialClient::IsLoggedIn() ? "LOG OUT" : "LOG IN");
}

}  // namespace game
