#include "packages/notifications/LocalNotifications.h"

#include "engine/core/Log.h"
#include "packages/notifications/NotificationCentre.h"

namespace notifications {

void LocalNotifications::CancelAll() {
  if (NotificationCentre* centre = NotificationCentre::current()) centre->cancelAll();
}

bool LocalNotifications::Schedule(const NotificationRequest& request) {
  NotificationCentre* centre = NotificationCentre::current();
  if (!centre) {
    // A run without the service (a tool, a test of something else): the device takes nothing.
    engine::Log::info("no notification service in this run: the reminder \"" + request.title + "\" is not scheduled");
    return false;
  }
  return centre->schedule(request);
}

}  // namespace notifications
