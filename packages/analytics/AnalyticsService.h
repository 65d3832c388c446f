#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "engine/core/ClockedWorker.h"
#include "engine/module/EngineModule.h"
#include "packages/analytics/App.h"
#include "packages/analytics/Analytics.h"
#include "packages/analytics/EventsFile.h"

namespace engine {
class ModuleHost;
}

namespace analytics {

// The analytics and crash-report service of this game's runs: a stand-in that answers as
// the real client library does. The dependency check completes on its own worker thread
// after a while; collection is off until switched on; each event logged while analytics
// collection is on goes to the event log (`analytics` with name, param, value; more
// parameters as param1/value1, ...) and, one JSON line each, to analytics-events.jsonl in
// the data directory, standing in for the upload.
//
// It is an engine module: at the start of each frame its worker runs what is due by the
// frame's real time, so a headless run completes the check on the same frame every time.
// The client library's calls (App, Analytics, Crashlytics) reach it as the current one.
class AnalyticsService : public engine::EngineModule {
 public:
  struct Behaviour {
    DependencyStatus status = DependencyStatus::Available;  // what the dependency check finds
    float checkSeconds = 0.5f;      // real seconds the check takes
    bool collectionFails = false;   // switching collection on throws (a broken install)
  };
  static constexpr const char* kEventsFile = "analytics-events.jsonl";

  explicit AnalyticsService(engine::ModuleHost& host);
  AnalyticsService(engine::ModuleHost& host, Behaviour behaviour);
  ~AnalyticsService() override;
  AnalyticsService(const AnalyticsService&) = delete;
  AnalyticsService& operator=(const AnalyticsService&) = delete;

  static AnalyticsService* current() { return current_; }

  Behaviour& behaviour() { return behaviour_; }
  bool analyticsCollection() const { return analytics_; }
  bool crashCollection() const { return crashes_; }
  // Where the events file is written.
  std::string eventsPath() const;
  engine::ClockedWorker& worker() { return worker_; }

  void onInput() override;

  // What the client library's calls ask.
  void checkDependencies(std::function<void(DependencyStatus)> onDone);
  App& app() { return app_; }
  void setAnalyticsCollection(bool on);
  void setCrashCollection(bool on);
  void logEvent(std::string_view name, const std::vector<Parameter>& parameters);

 private:
  engine::ModuleHost& host_;
  Behaviour behaviour_;
  App app_;
  std::atomic<bool> analytics_{false};
  std::atomic<bool> crashes_{false};
  EventsFile file_;
  engine::ClockedWorker worker_;  // last: its thread stops before the rest goes
  static inline AnalyticsService* current_ = nullptr;
};

}  // namespace analytics
