/*
 * Plays the part of the analytics backend inside the engine's frame loop. The newest instance
 * registers itself as the current one, through which the static client calls reach it. Dependency
 * checks are queued on the worker and fall due as onInput() advances its clock. Events are
 * validated, dropped if collection is off, and otherwise written to the file and then emitted to
 * the event log.
 */
#include "packages/analytics/AnalyticsService.h"

#include <filesystem>
#include <utility>

#include "engine/core/EventLog.h"
#include "engine/core/EventNames.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/module/ModuleHost.h"

namespace analytics {
namespace {

bool isNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The service's rule for event names: letters, digits and '_', starting with a letter.
bool isEventName(std::string_view name) {
  // The empty test must come first, since the next line reads name[0].
  if (name.empty() || name.size() > Analytics::kMaxNameLength) return false;
  if (!((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= 'A' && name[0] <= 'Z'))) return false;
  for (char c : name)
    if (!isNameCharacter(c)) return false;
  return true;
}

}  // namespace

AnalyticsService::AnalyticsService(engine::ModuleHost& host) : AnalyticsService(host, Behaviour{}) {}

AnalyticsService::AnalyticsService(engine::ModuleHost& host, Behaviour behaviour)
    : host_(host), behaviour_(behaviour) {
  current_ = this;
}

AnalyticsService::~AnalyticsService() {
  // Clears the pointer only if it is still this instance, so destroying an older service leaves a
  // newer one registered.
  if (current_ == this) current_ = nullptr;
}

std::string AnalyticsService::eventsPath() const {
  return (std::filesystem::path(host_.device().dataDirectory()) / kEventsFile).string();
}

void AnalyticsService::onInput() { worker_.advanceTo(host_.time().realSinceStart()); }

void AnalyticsService::checkDependencies(std::function<void(DependencyStatus)> onDone) {
  // The delay and status are taken now; changing behaviour() later does not affect a check already
  // queued.
  worker_.schedule(behaviour_.checkSeconds, [status = behaviour_.status, done = std::move(onDone)] {
    if (done) done(status);
  });
}

void AnalyticsService::setAnalyticsCollection(bool on) {
  // Only switching on can fail, and it throws before the flag changes, so the previous setting
  // stays in force.
  if (on && behaviour_.collectionFails) throw AnalyticsError("analytics collection could not be switched on");
  analytics_ = on;
}

void AnalyticsService::setCrashCollection(bool on) {
  if (on && behaviour_.collectionFails) throw AnalyticsError("crash-report collection could not be switched on");
  crashes_ = on;
}

void AnalyticsService::logEvent(std::string_view name, const std::vector<Parameter>& parameters) {
  // Validation comes before the collection test, so a malformed event throws even while collection
  // is off.
  if (!isEventName(name)) throw AnalyticsError("\"" + std::string(name) + "\" is not a valid event name");
  for (const Parameter& p : parameters) {
    if (p.name.size() > Analytics::kMaxNameLength)
      throw AnalyticsError("the parameter name \"" + p.name + "\" is longer than 40 characters");
    if (p.value.size() > Analytics::kMaxValueLength)
      throw AnalyticsError("the value of the parameter \"" + p.name + "\" is longer than 100 characters");
  }
  if (!analytics_) return;  // collection off: the service drops it

  std::vector<engine::EventField> fields{{"name", name}};
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    // The first parameter has no number: three parameters become param/value, param1/value1 and
    // param2/value2.
    const std::string suffix = i == 0 ? "" : std::to_string(i);
    fields.emplace_back("param" + suffix, parameters[i].name);
    fields.emplace_back("value" + suffix, parameters[i].value);
  }
  engine::Event line;
  line.ev = std::string(engine::ev::Analytics);
  line.t = host_.time().sinceStart();
  line.rt = host_.time().realSinceStart();
  line.frame = host_.time().frame();
  // Copied here because the same fields are moved into the event log below.
  line.fields = fields;
  file_.append(eventsPath(), line.toJson());
  host_.events().emit(engine::ev::Analytics, std::move(fields));
}

}  // namespace analytics
