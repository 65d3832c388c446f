#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "packages/adnetwork/AdKind.h"

namespace engine {
class Button;
class RectLayout;
class TextLabel;
}  // namespace engine

namespace adnetwork {

// A full-screen test ad on screen: a card saying what it is over a dark backdrop that
// takes every press, and a close button. A rewarded video counts down its length in real
// time, with a bar, and then says the reward is earned. It lives on an object of its own,
// kept across scene loads, until it is closed.
class TestAdScreen : public engine::Component {
 public:
  struct Content {
    AdKind kind = AdKind::Interstitial;
    std::string unitId;
    float videoSeconds = 0.f;  // rewarded videos
  };
  struct Answers {
    std::function<void()> closed;       // the close button was pressed
    std::function<void()> rewardEarned; // the video has played to its end
  };

  static constexpr int kSortOrder = 30000;  // over every canvas of the game

  // Builds the screen and shows it.
  static TestAdScreen& open(const Content& content, Answers answers);

  // Bound to the close button.
  void Close();
  // Takes the screen away without answering (the ad object was destroyed).
  void dismiss();

  engine::Button* closeButton() const { return closeButton_.get(); }
  const Content& content() const { return content_; }
  float secondsLeft() const { return secondsLeft_; }

  void onFrame() override;

 private:
  void build();
  void showCountdown();

  Content content_;
  Answers answers_;
  float secondsLeft_ = 0.f;
  bool paid_ = false;
  engine::Ref<engine::Button> closeButton_;
  engine::Ref<engine::TextLabel> countdown_;
  engine::Ref<engine::RectLayout> progress_;  // grows along the track
};

}  // namespace adnetwork
