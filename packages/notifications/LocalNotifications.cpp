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
    engine::Log::report(engine::LogLevel::Warning, "no notification service in this run: the reminder \"" +
                                                       request.title + "\" is not scheduled");
    return false;
  }
  return centre->schedule(request);
}

}  // namespace notifications
