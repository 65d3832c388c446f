#pragma once

#include <glm/vec4.hpp>
#include <string>

namespace notifications {

// The small icons the package draws itself.
enum class SmallIcon { Bell };

// One reminder to schedule: what the device shows, and when.
struct NotificationRequest {
  int id = 0;                 // the app's own number for it
  double delaySeconds = 0.0;  // from now
  std::string title;
  std::string message;
  std::string ticker;         // the line a status bar scrolls as it arrives
  bool sound = true;
  bool vibrate = true;
  bool lights = true;
  SmallIcon smallIcon = SmallIcon::Bell;
  glm::vec4 smallIconColor{1.f};
  std::string largeIcon;      // the app's icon resource by name
};

}  // namespace notifications
