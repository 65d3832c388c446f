/*
 * Builds the login card and reports the player's choice once. `open` makes a canvas of its own,
 * puts this component on it, fills in the card and binds the two buttons. Either button leads to
 * `answer`, which takes the screen down before calling back, while `dismiss` alone takes it down
 * silently.
 */
#include "packages/social/SocialLoginScreen.h"

#include "engine/input/Operation.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RoundedBox.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "packages/servicelook/ServiceLook.h"

namespace social {
namespace {

constexpr glm::vec4 kNetworkBlue{0.16f, 0.35f, 0.75f, 1.f};
constexpr glm::vec4 kCancelGrey{0.89f, 0.9f, 0.93f, 1.f};

// What a permission lets the game read, in the player's words.
std::string describe(const std::string& permission) {
  // A permission without a wording of its own is shown by its raw name, so the player still sees
  // that it is asked for.
  if (permission == "public_profile") return "your public profile (name and picture)";
  if (permission == "email") return "your email address";
  return permission;
}

// Makes one of the card's two buttons; `x` is its offset from the middle. The radius of 32 is half
// the height of 64, which rounds the ends fully.
engine::Button& pill(engine::SceneObject& card, std::string_view name, std::string_view words, float x, glm::vec4 fill,
                     glm::vec4 ink) {
  auto& shape = servicelook::shape(card, name, {.position = {x, -140.f}, .size = {240.f, 64.f}}, fill, 32.f);
  // Anchored to all four corners with no extra size, so the words take up the whole pill.
  servicelook::text(shape.object(), std::string(name) + "Text",
                    {.anchorMin = {0.f, 0.f}, .anchorMax = {1.f, 1.f}, .size = {0.f, 0.f}}, words, 26.f, ink, true);
  return shape.object().add<engine::Button>();
}

}  // namespace

SocialLoginScreen& SocialLoginScreen::open(const std::string& appName, const std::vector<std::string>& permissions,
                                           std::function<void(bool)> answered) {
  auto& root = servicelook::screenCanvas("SocialLogin", kSortOrder);
  auto& screen = root.add<SocialLoginScreen>();
  screen.answered_ = std::move(answered);

  // Stretched over the whole canvas, and added before the card so that it lies behind it.
  servicelook::box(root, "Shade", {.anchorMin = {0.f, 0.f}, .anchorMax = {1.f, 1.f}, .size = {0.f, 0.f}},
                   servicelook::kShade);
  auto& card = servicelook::shape(root, "Card", {.size = {640.f, 420.f}}, servicelook::kCard, 20.f).object();
  // Hangs from the card's top edge at the card's full width, 84 high.
  auto& band = servicelook::shape(card, "Band", {.anchorMin = {0.f, 1.f}, .anchorMax = {1.f, 1.f}, .pivot = {0.5f, 1.f},
                                                 .size = {0.f, 84.f}},
                                  kNetworkBlue, 20.f);
  band.raycastTarget = false;
  // Square along its lower edge, where it meets the card.
  servicelook::shape(band.object(), "BandEdge", {.anchorMin = {0.f, 0.f}, .anchorMax = {1.f, 0.f}, .pivot = {0.5f, 0.f},
                                                 .size = {0.f, 24.f}},
                     kNetworkBlue, 0.f)
      .raycastTarget = false;
  servicelook::text(band.object(), "Title", {.anchorMin = {0.f, 0.f}, .anchorMax = {1.f, 1.f}, .size = {0.f, 0.f}},
                    "Log in with your social account", 30.f, servicelook::kCard, true);

  servicelook::text(card, "Asks", {.position = {0.f, 90.f}, .size = {560.f, 36.f}}, appName + " would like to read:",
                    26.f, servicelook::kInk, true);
  // One row for each permission, 34 apart: three of them sit at 44, 10 and -24, above the note at
  // -78.
  float y = 44.f;
  for (const std::string& permission : permissions) {
    servicelook::text(card, "Permission", {.position = {0.f, y}, .size = {560.f, 32.f}}, "- " + describe(permission),
                      23.f, servicelook::kInk);
    y -= 34.f;
  }
  servicelook::text(card, "Note", {.position = {0.f, -78.f}, .size = {560.f, 28.f}},
                    "Test account of the stand-in social network", 18.f, servicelook::kQuietInk);

  pill(card, "CancelButton", "Cancel", -140.f, kCancelGrey, servicelook::kInk)
      .onClick(STUNT_OPERATION(&screen, SocialLoginScreen, Cancel));
  auto& go = pill(card, "ContinueButton", "Continue", 140.f, kNetworkBlue, servicelook::kCard);
  go.onClick(STUNT_OPERATION(&screen, SocialLoginScreen, Continue));
  // Kept so that `continueButton` can hand it out.
  screen.continue_ = &go;
  return screen;
}

void SocialLoginScreen::Continue() { answer(true); }
void SocialLoginScreen::Cancel() { answer(false); }

void SocialLoginScreen::answer(bool confirmed) {
  // Once: the screen goes with the answer.
  auto answered = std::move(answered_);
  // The callback was moved to a local first, because dismissing clears the member and destroys the
  // object. Nothing of this screen is touched after this call, so the callback may open another
  // screen.
  dismiss();
  if (answered) answered(confirmed);
}

void SocialLoginScreen::dismiss() {
  // A press that still arrives after this finds no callback and reports nothing.
  answered_ = nullptr;
  object().destroy();
}

}  // namespace social
