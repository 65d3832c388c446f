/*
 * Passes the crash collection switch to the current service, and throws AnalyticsError when there
 * is none, even for switching off.
 */
#include "packages/analytics/Crashlytics.h"

#include "packages/analytics/Analytics.h"
#include "packages/analytics/AnalyticsService.h"

namespace analytics {

void Crashlytics::SetCrashlyticsCollectionEnabled(bool enabled) {
  AnalyticsService* service = AnalyticsService::current();
  if (!service) throw AnalyticsError("there is no analytics application instance");
  service->setCrashCollection(enabled);
}

}  // namespace analytics
