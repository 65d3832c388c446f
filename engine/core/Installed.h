#pragma once

#include <stdexcept>
#include <string_view>

namespace engine {

// What code that reaches a service of the platform layer (the clock, the settings store,
// the scene manager ...) gets when that service is not installed: a report naming the
// service, then this exception, instead of a null dereference somewhere later. It marks a
// fault of our own wiring (a test or tool that did not make an Engine), never bad input.
class MissingService : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Reports that `what` ("the settings store (engine::settings())") is not installed and
// throws MissingService.
[[noreturn]] void missingService(std::string_view what);

// The installed service, or the report and the exception above.
template <class T>
T& installed(T* service, std::string_view what) {
  if (!service) missingService(what);
  return *service;
}

}  // namespace engine
