/*
 * Connects the static application calls to the current analytics service, and copes with there
 * being none.
 */
#include "packages/analytics/App.h"

#include "engine/core/Log.h"
#include "packages/analytics/AnalyticsService.h"

namespace analytics {

void App::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone) {
  // Without a service, onDone is dropped and never called; the warning is the only sign.
  if (AnalyticsService* service = AnalyticsService::current())
    service->checkDependencies(std::move(onDone));
  else
    engine::Log::report(engine::LogLevel::Warning,
                        "no analytics service is installed: the dependency check never ends");
}

// The instance is a member of the service, so the pointer is valid only while that service lives.
App* App::GetInstance() {
  AnalyticsService* service = AnalyticsService::current();
  return service ? &service->app() : nullptr;
}

}  // namespace analytics
