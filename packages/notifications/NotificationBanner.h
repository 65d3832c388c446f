#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class TextLabel;
}

namespace notifications {

// A reminder shown over the game where the desktop has no notifier: a card sliding in at
// the top of the screen with the app's bell, the title and the message, for a few seconds
// of real time. A second reminder while one is up takes its place. It lives on an object of
// its own, kept across scene loads, over the game's canvases; it takes no presses.
class NotificationBanner : public engine::Component {
 public:
  static constexpr int kSortOrder = 29800;
  static constexpr float kSeconds = 5.f;

  static NotificationBanner& show(const std::string& title, const std::string& message);
  // The banner on screen, if any.
  static NotificationBanner* shown() { return shown_.get(); }

  const std::string& title() const { return title_; }
  float secondsLeft() const { return secondsLeft_; }

  void onFrame() override;

 private:
  void build();
  void setText(const std::string& title, const std::string& message);

  std::string title_;
  float secondsLeft_ = kSeconds;
  engine::Ref<engine::TextLabel> titleLabel_;
  engine::Ref<engine::TextLabel> messageLabel_;
  static inline engine::Ref<NotificationBanner> shown_;
};

}  // namespace notifications
