#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/module/EngineModule.h"
#include "packages/notifications/NotificationRequest.h"
#include "packages/notifications/PendingNotification.h"

namespace engine {
class ModuleHost;
}

namespace notifications {

// The device's reminder service in this game's runs: a stand-in for the phone's local
// notifications. The pending reminders are kept in notifications.json of the data
// directory, so they outlive the run as a phone's do; while the game runs, a reminder
// whose time has come by the device clock is shown: as a desktop notification (notify-send,
// started directly) when the run is told to use the desktop and the desktop has a notifier,
// else as a banner at the top of the game's screen (NotificationBanner). A reminder due
// while the game was not running is shown when it next runs.
//
// Event log: `notification` {title, message, delay_h} for each reminder taken,
// `notification.cancel` {pending} when the app cancels them, `notification.shown` {title,
// message, where} when one is shown. The file is written at the end of a frame that changed
// something (and when the service goes). A file that cannot be read or written is reported
// and survived (the reminders then live in memory for the run).
class NotificationCentre : public engine::EngineModule {
 public:
  static constexpr const char* kFileName = "notifications.json";
  static constexpr std::size_t kMaxFileBytes = 1 << 20;

  struct Behaviour {
    bool allowed = true;          // the player lets the app notify
    bool desktopNotifier = false; // show due reminders through the desktop's notifier
  };

  explicit NotificationCentre(engine::ModuleHost& host);
  ~NotificationCentre() override;
  NotificationCentre(const NotificationCentre&) = delete;
  NotificationCentre& operator=(const NotificationCentre&) = delete;

  static NotificationCentre* current() { return current_; }

  Behaviour& behaviour() { return behaviour_; }
  const std::vector<PendingNotification>& pending();
  std::string filePath() const;
  // The reminders a notifications.json holds, or what is wrong with it.
  static engine::Result<std::vector<PendingNotification>> parsePending(std::string_view text);

  void onInput() override;
  // The file is written once a frame at most: a launch cancels and schedules a fortnight's.
  void onFrameEnd() override;

  // What the package's calls ask.
  void cancelAll();
  bool schedule(const NotificationRequest& request);

 private:
  void load();
  void save();
  void showDue();
  void present(const PendingNotification& reminder);

  engine::ModuleHost& host_;
  Behaviour behaviour_;
  std::vector<PendingNotification> pending_;
  bool loaded_ = false;
  bool unsaved_ = false;      // changed since the file was last written
  bool saveFailing_ = false;  // reported once per outage
  static inline NotificationCentre* current_ = nullptr;
};

}  // namespace notifications
