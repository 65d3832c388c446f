// The pending reminders file (notifications.json of the data directory) from random bytes:
// read or refused, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "packages/notifications/NotificationCentre.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)notifications::NotificationCentre::parsePending(text);
  return 0;
}
