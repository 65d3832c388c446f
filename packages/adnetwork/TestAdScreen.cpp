/*
 * Builds the test ad's card from UI shapes and then runs it. open() makes a canvas, stores the
 * content and the answers on the new component, and only then calls build(), which reads them. For
 * a rewarded video, onFrame() counts secondsLeft_ down, showCountdown() redraws the text and bar
 * from it, and paid_ marks the end, so that the reward is answered once. An interstitial has no
 * countdown and only waits for its close button. Pressing that button just calls the closed
 * answer; the screen stays up until dismiss() destroys its object.
 */
#include "packages/adnetwork/TestAdScreen.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Operation.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RoundedBox.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/RectLayout.h"
#include "packages/adnetwork/TestAdLook.h"

namespace adnetwork {
namespace {

using Place = engine::RectLayout::Placement;

constexpr float kTrackWidth = 600.f;  // the video's progress bar

// A corner of the card: where its anchor and pivot sit.
Place atCorner(glm::vec2 corner, glm::vec2 inset, glm::vec2 size) {
  // Anchor and pivot share one corner, so the inset is the gap between the two matching corners.
  // With corner {1, 1} and inset {-20, -20}, the shape's top right corner lies 20 units left of
  // and 20 below the card's.
  return {.anchorMin = corner, .anchorMax = corner, .pivot = corner, .position = inset, .size = size};
}

}  // namespace

TestAdScreen& TestAdScreen::open(const Content& content, Answers answers) {
  const bool rewarded = content.kind == AdKind::Rewarded;
  auto& root = look::screenCanvas(rewarded ? "TestRewardedVideo" : "TestInterstitial", kSortOrder);
  auto& screen = root.add<TestAdScreen>();
  screen.content_ = content;
  screen.answers_ = std::move(answers);
  // Must be set before build(), whose first showCountdown() already reads it.
  screen.secondsLeft_ = content.videoSeconds;
  screen.build();
  return screen;
}

void TestAdScreen::build() {
  const bool rewarded = content_.kind == AdKind::Rewarded;
  auto& root = object();
  look::box(root, "Backdrop", {.anchorMin = {0.f, 0.f}, .anchorMax = {1.f, 1.f}, .size = {0.f, 0.f}}, look::kBackdrop);
  auto& card = look::shape(root, "Card", {.size = {760.f, 480.f}}, look::kCard, 24.f).object();

  auto& badge = look::shape(card, "Badge", atCorner({0.f, 1.f}, {24.f, -24.f}, {132.f, 40.f}), look::kBadge, 20.f);
  // The badge is decoration and takes no presses itself.
  badge.raycastTarget = false;
  look::text(badge.object(), "BadgeText", {.anchorMin = {0.f, 0.f}, .anchorMax = {1.f, 1.f}, .size = {0.f, 0.f}},
             "Test Ad", 24.f, look::kInk, true);

  look::text(card, "Title", {.position = {0.f, 150.f}, .size = {560.f, 50.f}},
             rewarded ? "Rewarded video test ad" : "Interstitial test ad", 36.f, look::kInk, true);

  auto& art = look::shape(card, "Art", {.position = {0.f, 10.f}, .size = {680.f, 190.f}},
                          rewarded ? look::kRewardedArt : look::kInterstitialArt, 16.f);
  art.raycastTarget = false;
  look::text(art.object(), "Headline", {.position = {0.f, 26.f}, .size = {640.f, 60.f}}, "This is a test ad", 48.f,
             look::kCard, true);
  look::text(art.object(), "Line", {.position = {0.f, -40.f}, .size = {640.f, 40.f}},
             rewarded ? "Watch to the end to earn the reward" : "Real ads appear here between rounds", 24.f,
             look::kCard);

  // Only this branch fills countdown_ and progress_. For an interstitial both stay null, which is
  // why showCountdown() tests them.
  if (rewarded) {
    countdown_ =
        &look::text(card, "Countdown", {.position = {0.f, -118.f}, .size = {640.f, 36.f}}, "", 26.f, look::kInk);
    auto& track =
        look::shape(card, "Track", {.position = {0.f, -156.f}, .size = {kTrackWidth, 14.f}}, look::kTrack, 7.f);
    // The pivot sits on the left edge and the width starts at zero, so a growing width extends the
    // bar to the right only.
    const Place fromLeft{.anchorMin = {0.f, 0.5f}, .anchorMax = {0.f, 0.5f}, .pivot = {0.f, 0.5f}, .size = {0.f, 14.f}};
    auto& bar = look::shape(track.object(), "Progress", fromLeft, look::kProgress, 7.f);
    progress_ = bar.object().get<engine::RectLayout>();
    showCountdown();
  } else {
    look::text(card, "Hint", {.position = {0.f, -130.f}, .size = {640.f, 36.f}}, "Close the ad to go back to the game",
               24.f, look::kQuietInk);
  }
  look::text(card, "Unit", {.position = {0.f, -208.f}, .size = {700.f, 28.f}}, "Ad unit: " + content_.unitId, 18.f,
             look::kQuietInk);

  auto& close = look::shape(card, "CloseButton", atCorner({1.f, 1.f}, {-20.f, -20.f}, {56.f, 56.f}), look::kCloseDisc,
                            28.f);
  look::text(close.object(), "CloseText", {.position = {0.f, 3.f}, .size = {56.f, 56.f}}, "\u00d7", 44.f, look::kCard);
  auto& button = close.object().add<engine::Button>();
  button.onClick(STUNT_OPERATION(this, TestAdScreen, Close));
  closeButton_ = &button;
}

void TestAdScreen::showCountdown() {
  // Rounding up keeps a started second on display: 3.2 s left reads "Reward in 4 s", and a running
  // video does not show 0 before it has ended.
  if (countdown_)
    countdown_->setText(paid_ ? "Reward earned: close the video to collect it"
                              : "Reward in " + std::to_string(int(std::ceil(secondsLeft_))) + " s");
  if (progress_) {
    // With 3.2 s left of 5 s, played is 0.36 and the bar is 216 of 600 units wide. A video of no
    // length counts as fully played, which avoids dividing by zero.
    const float played = content_.videoSeconds > 0.f ? 1.f - secondsLeft_ / content_.videoSeconds : 1.f;
    progress_->setSizeDelta({kTrackWidth * played, 14.f});
  }
}

void TestAdScreen::onFrame() {
  // Once paid_ is set this returns at once, so the reward cannot be answered a second time.
  if (content_.kind != AdKind::Rewarded || paid_) return;
  // Real time: the game's time stands still behind the ad.
  secondsLeft_ = std::max(0.f, secondsLeft_ - engine::time().realDeltaTime());
  // The clamp above makes an overshooting frame land on exactly zero: 0.3 s left and a 0.5 s frame
  // gives 0, not -0.2. The flag is set and the text redrawn before the callback, so the callback
  // finds the screen in its final state.
  paid_ = secondsLeft_ <= 0.f;
  showCountdown();
  if (paid_ && answers_.rewardEarned) answers_.rewardEarned();
}

// Works before the video has ended too; closed is then called without rewardEarned having been
// called.
void TestAdScreen::Close() {
  if (answers_.closed) answers_.closed();
}

void TestAdScreen::dismiss() { object().destroy(); }

}  // namespace adnetwork
