#pragma once

#include <cstdint>
#include <string>

namespace notifications {

// A reminder waiting for its time, as the device keeps it.
struct PendingNotification {
  int id = 0;
  std::int64_t dueUnixSeconds = 0;  // by the device clock
  std::string title;
  std::string message;
  std::string ticker;
};

}  // namespace notifications
