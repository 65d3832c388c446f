#pragma once

#include <string_view>

namespace analytics {

// What the check of the client library's dependencies found: available, or why not.
enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdaterequired,
  UnavailableUpdating,
  UnavailableOther,
};

// Its name as the log writes it ("Available", "UnavailableMissing", ...).
std::string_view statusName(DependencyStatus status);

}  // namespace analytics
