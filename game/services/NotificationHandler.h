#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

// Schedules the game's reminders through the local-notification package. Each time it is
// created it first cancels every reminder still pending, then schedules reminders from the
// reminder texts and the fixed delays: text i, i days from now (one a day for two weeks),
// for each text from the stored position "Notificationtimerindex" on. Nothing in the game
// reacts to a reminder.
//
// Nothing in the game moves the stored position on (it is only reset to 0, by
// "Stopnotification"), so a loop reading it afresh in each pass would schedule the same
// reminder once per text; the handler takes the position as where the table starts, which
// pairs each text with its own day.
class NotificationHandler : public engine::Component {
 public:
  static inline engine::Ref<NotificationHandler> Instance;

  static constexpr std::string_view kContentPath = "services/Notifications.json";
  static constexpr int kDays = 14;
  // Entry i is (i + 1) x 24 hours: fixed, not a setting.
  static constexpr std::array<int, kDays> AllTimervalueinhrs{24,  48,  72,  96,  120, 144, 168,
                                                             192, 216, 240, 264, 288, 312, 336};

  std::vector<std::string> Allnotificaiontexts;  // the reminder texts (content)
  int Timervalueinhrs = 10;                       // delay of the reminder being scheduled
  std::string content;                            // text of the reminder being scheduled
  int Notificationindexvalue = 0;                 // the position last read from the store

  // The handler on `parent`, with the texts of the content file.
  static NotificationHandler& build(engine::SceneObject& parent);
  // The texts of the content file at `path` (problems reported, naming file and field).
  static std::vector<std::string> loadTexts(const std::string& path);

  // Schedules one reminder of `content` in `Timervalueinhrs` hours; the argument is not used.
  void SetNotifications(std::string_view NotificationType);
  void OpenRewardPage() {}

  void onCreated() override;
};

}  // namespace game
