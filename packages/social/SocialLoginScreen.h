#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
}

namespace social {

// The social network's own login screen over the game: a card asking the player to let
// the game read what it asks for, with "Cancel" and "Continue". It lives on an object of
// its own, kept across scene loads, until the player answers (or the network takes it away).
class SocialLoginScreen : public engine::Component {
 public:
  static constexpr int kSortOrder = 29500;  // over the game's canvases, under a shown test ad

  // Builds the screen and shows it; `answered` hears true for "Continue", false for "Cancel".
  static SocialLoginScreen& open(const std::string& appName, const std::vector<std::string>& permissions,
                                 std::function<void(bool confirmed)> answered);

  // Bound to the two buttons.
  void Continue();
  void Cancel();
  // Takes the screen away without an answer.
  void dismiss();

  engine::Button* continueButton() const { return continue_.get(); }

 private:
  void answer(bool confirmed);
  std::function<void(bool)> answered_;
  engine::Ref<engine::Button> continue_;
};

}  // namespace social
