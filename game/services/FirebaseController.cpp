#include "game/services/FirebaseController.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"
#include "packages/analytics/Analytics.h"
#include "packages/analytics/App.h"
#include "packages/analytics/Crashlytics.h"

namespace game {
namespace {

// A log line written from wherever it is asked for: the log is the main thread's, so a line
// from another thread waits for the next frame there.
void logLine(engine::LogLevel level, std::string text) {
  const auto write = [level, text] {
    if (level == engine::LogLevel::Error) engine::Log::error(text);
    else engine::Log::info(text);
  };
  engine::MainThreadDispatcher* main = engine::MainThreadDispatcher::current();
  if (main) main->post(write);
}

}  // namespace

FirebaseController::FirebaseController() = default;

void FirebaseController::initialize(Shared& state) {
  state.initResult = InitResult::Success;
  try {
    analytics::Analytics::SetAnalyticsCollectionEnabled(true);
    analytics::Crashlytics::SetCrashlyticsCollectionEnabled(true);
    state.initialized = true;
  } catch (const std::exception& e) {
    logLine(engine::LogLevel::Error, std::string(kInitException) + e.what());
  }
}

void FirebaseController::InitializeFirebase() { initialize(*state_); }

void FirebaseController::onFirstRun() {
  // The completion runs on the library's thread: it holds the shared state, never this
  // controller, which may be gone by then.
  analytics::App::CheckAndFixDependenciesAsync([state = state_](analytics::DependencyStatus status) {
    const std::string name(analytics::statusName(status));
    logLine(engine::LogLevel::Info, std::string(kStatusLine) + name);
    if (status != analytics::DependencyStatus::Available) {
      logLine(engine::LogLevel::Info, std::string(kNotAvailable));
      logLine(engine::LogLevel::Error, std::string(kCouldNotResolve) + name);
      return;
    }
    state->app = analytics::App::GetInstance();
    initialize(*state);
  });
}

void FirebaseController::LogFirebaseEvent(std::string_view _log, std::string_view paramname, std::string_view value) {
  if (!state_->initialized) return;  // dropped, not kept for later
  try {
    analytics::Analytics::LogEvent(_log, {{std::string(paramname), std::string(value)}});
  } catch (const std::exception& e) {
    engine::Log::error(std::string(kEventException) + e.what());
  }
}

}  // namespace game
