#pragma once

#include "packages/notifications/NotificationRequest.h"

namespace notifications {

// The local-notification package as the game calls it (the device's own reminder service;
// its stand-in here is NotificationCentre).
class LocalNotifications {
 public:
  // Cancels every pending reminder of the app.
  static void CancelAll();
  // Schedules one reminder; false when the device does not take it (notifications are
  // switched off for the app, or there is no notification service in this run).
  static bool Schedule(const NotificationRequest& request);
};

}  // namespace notifications
