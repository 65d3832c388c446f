/*
 * Forwards the static analytics calls to the current service.
 */
#include "packages/analytics/Analytics.h"

#include "packages/analytics/AnalyticsService.h"

namespace analytics {
namespace {

// Looks the service up on every call, so no reference outlives it; without one, callers get an
// AnalyticsError.
AnalyticsService& service() {
  AnalyticsService* s = AnalyticsService::current();
  if (!s) throw AnalyticsError("there is no analytics application instance");
  return *s;
}

}  // namespace

void Analytics::SetAnalyticsCollectionEnabled(bool enabled) { service().setAnalyticsCollection(enabled); }

void Analytics::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
  service().logEvent(name, parameters);
}

}  // namespace analytics
