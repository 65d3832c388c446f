#pragma once

namespace analytics {

// Crash reports: once collection is on, the library collects them by itself. Thread-safe.
class Crashlytics {
 public:
  static void SetCrashlyticsCollectionEnabled(bool enabled);
};

}  // namespace analytics
