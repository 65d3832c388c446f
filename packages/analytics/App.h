#pragma once

#include <functional>

#include "packages/analytics/DependencyStatus.h"

namespace analytics {

// The analytics service's client library as an application sees it: the check of its
// dependencies, and the default application instance, which the other calls need.
class App {
 public:
  // Checks (and on a device, would fix) what the library needs. `onDone` is called with
  // the status on a worker thread of the library, a little later.
  static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone);
  // The default application instance; null when there is no analytics service in this run.
  static App* GetInstance();
};

}  // namespace analytics
