#pragma once

#include <atomic>
#include <memory>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace analytics {
class App;
}

namespace game {

// Connects the game to the analytics and crash-report service. When first run it starts
// the client library's dependency check, which completes on a worker thread of the
// library; when the dependencies are there, collection is switched on there too, and
// from then on LogFirebaseEvent logs named events. Events asked for before that are
// dropped, not queued; after a failed check or initialisation every event of the run is.
//
// The worker thread only sets the flags of a state shared with this controller (atomics,
// so the main thread reads them safely before each event); its log lines are handed to
// the main thread, which owns the game's log.
class FirebaseController : public engine::Component {
 public:
  // The live controller (set by the scene when it is created).
  static inline engine::Ref<FirebaseController> Instance;

  enum class InitResult { Failure, Success };

  static constexpr std::string_view kStatusLine = "Firebase dependency status=";
  static constexpr std::string_view kNotAvailable = "firebase dependency not available";
  static constexpr std::string_view kCouldNotResolve = "Could not resolve all Firebase dependencies: ";
  static constexpr std::string_view kInitException = "Firebase Init Exception=";
  static constexpr std::string_view kEventException = "----- FireBaseException___";

  FirebaseController();

  // True once initialisation has succeeded: events are logged only then.
  bool IsFirebaseInitialized() const { return state_->initialized; }
  // The service's default application, kept once the check has passed.
  analytics::App* app() const { return state_->app; }
  InitResult isFirebaseInit() const { return state_->initResult; }

  // Switches analytics and crash-report collection on; on the library's worker thread
  // when the check completes.
  void InitializeFirebase();
  // Logs the event `_log` with one parameter `paramname` = `value` (both may be empty).
  void LogFirebaseEvent(std::string_view _log, std::string_view paramname, std::string_view value);

  void onFirstRun() override;

 private:
  // What the worker thread writes and the main thread reads.
  struct Shared {
    std::atomic<bool> initialized{false};
    std::atomic<analytics::App*> app{nullptr};
    std::atomic<InitResult> initResult{InitResult::Failure};
  };
  static void initialize(Shared& state);

  std::shared_ptr<Shared> state_ = std::make_shared<Shared>();
};

}  // namespace game
