/*
 * Keeps the app's pending reminders in memory and in a JSON file, and shows each one once its time
 * has come. The list is read from the file on first use; scheduling, cancelling and showing change
 * it in memory and mark it unsaved, and the end of the frame or the destructor writes it out.
 * onInput looks for due reminders and hands them to the desktop notifier, or to the in-game banner
 * when that is off or does not start. Due times are absolute, so a reminder that fell due while
 * the app was closed appears in the next run.
 */
#include "packages/notifications/NotificationCentre.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/EventLog.h"
#include "engine/core/EventNames.h"
#include "engine/core/FileReading.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/ProgramStart.h"
#include "engine/module/ModuleHost.h"
#include "packages/notifications/NotificationBanner.h"

namespace notifications {
namespace {

namespace fs = std::filesystem;

void report(const std::string& text) { engine::Log::report(engine::LogLevel::Warning, text); }

// Whole seconds since the clock's epoch; the fraction is dropped.
std::int64_t unixSeconds(engine::Device::Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

}  // namespace

NotificationCentre::NotificationCentre(engine::ModuleHost& host) : host_(host) { current_ = this; }

NotificationCentre::~NotificationCentre() {
  if (unsaved_) save();
  // Cleared only if it still points here, so a centre created later stays the current one.
  if (current_ == this) current_ = nullptr;
}

void NotificationCentre::onFrameEnd() {
  // Saving once here turns several changes within a frame into a single write.
  if (unsaved_) save();
}

std::string NotificationCentre::filePath() const {
  return (fs::path(host_.device().dataDirectory()) / kFileName).string();
}

const std::vector<PendingNotification>& NotificationCentre::pending() {
  load();
  return pending_;
}

void NotificationCentre::load() {
  if (loaded_) return;
  // Set before reading, so a damaged file is reported once and not on every call; the list then
  // starts empty, and the next save replaces that file.
  loaded_ = true;
  const std::string path = filePath();
  std::error_code missing;
  if (!fs::exists(path, missing)) return;
  auto text = engine::readRegularFile(path, kMaxFileBytes);
  if (!text) {
    report("the pending reminders in " + path + " cannot be read (" + text.error() + "): none is kept");
    return;
  }
  auto reminders = parsePending(text.value());
  if (!reminders) {
    report("the pending reminders in " + path + " are damaged (" + reminders.error() + "): none is kept");
    return;
  }
  pending_ = std::move(reminders.value());
}

// All or nothing: one entry with a missing or wrongly typed field throws and fails the whole list.
// Only the ticker may be absent, and then it is empty.
engine::Result<std::vector<PendingNotification>> NotificationCentre::parsePending(std::string_view text) {
  try {
    std::vector<PendingNotification> reminders;
    const nlohmann::json all = nlohmann::json::parse(text);
    for (const nlohmann::json& one : all.at("pending")) {
      PendingNotification reminder;
      reminder.id = one.at("id").get<int>();
      reminder.dueUnixSeconds = one.at("due").get<std::int64_t>();
      reminder.title = one.at("title").get<std::string>();
      reminder.message = one.at("message").get<std::string>();
      reminder.ticker = one.value("ticker", std::string());
      reminders.push_back(std::move(reminder));
    }
    return reminders;
  } catch (const nlohmann::json::exception& e) {
    return engine::Result<std::vector<PendingNotification>>::failure(e.what());
  }
}

void NotificationCentre::save() {
  // Cleared even if the write fails below, so a full disk is not retried every frame; the next
  // change to the list tries again.
  unsaved_ = false;
  nlohmann::json list = nlohmann::json::array();
  for (const PendingNotification& r : pending_)
    list.push_back({{"id", r.id}, {"due", r.dueUnixSeconds}, {"title", r.title}, {"message", r.message},
                    {"ticker", r.ticker}});
  const std::string path = filePath();
  const std::string part = path + ".part";
  // Written beside it and moved over it, so a crash never leaves half a file.
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  bool written = false;
  {
    std::ofstream out(part, std::ios::trunc);
    out << nlohmann::json{{"pending", list}}.dump() << '\n';
    out.flush();
    written = bool(out);
  }
  if (written) fs::rename(part, path, ec);
  if (!written || ec) {
    fs::remove(part, ec);
    // Warns on the first failure of a row only; a save that works arms the warning again.
    if (!saveFailing_)
      report("the pending reminders cannot be saved to " + path + ": they are kept for this run only");
    saveFailing_ = true;
    return;
  }
  saveFailing_ = false;
}

void NotificationCentre::cancelAll() {
  // The stored reminders have to be in memory first, or the count sent with the event would leave
  // them out.
  load();
  const int count = int(pending_.size());
  pending_.clear();
  unsaved_ = true;
  host_.events().emit(engine::ev::NotificationsCancelled, {{"pending", count}});
}

bool NotificationCentre::schedule(const NotificationRequest& request) {
  if (!behaviour_.allowed) {
    report("the reminder \"" + request.title + "\" is not scheduled: notifications are switched off for the app");
    return false;
  }
  // Loading replaces pending_ as a whole, so it has to come before the new reminder is added.
  load();
  const auto due = host_.device().now() + std::chrono::duration_cast<engine::Device::Clock::duration>(
                                              std::chrono::duration<double>(request.delaySeconds));
  // Added without a look at the ids, so two requests with the same id both stay pending.
  pending_.push_back({request.id, unixSeconds(due), request.title, request.message, request.ticker});
  unsaved_ = true;
  host_.events().emit(engine::ev::Notification, {{"title", request.title},
                                                 {"message", request.message},
                                                 {"delay_h", request.delaySeconds / 3600.0}});
  return true;
}

void NotificationCentre::onInput() {
  load();
  if (!pending_.empty()) showDue();
}

void NotificationCentre::showDue() {
  const std::int64_t now = unixSeconds(host_.device().now());
  std::vector<PendingNotification> due;
  // Due reminders leave the list before any is presented, so a listener of the shown event that
  // schedules or cancels does not disturb this pass. One due exactly now counts as due.
  std::erase_if(pending_, [&](const PendingNotification& r) {
    if (r.dueUnixSeconds > now) return false;
    due.push_back(r);
    return true;
  });
  if (due.empty()) return;
  // Without this the file would still hold the reminders and the next run would show them again.
  unsaved_ = true;
  for (const PendingNotification& reminder : due) present(reminder);
}

void NotificationCentre::present(const PendingNotification& reminder) {
  // The title and message go to the notifier as arguments of their own, after "--", so
  // nothing in them is read as an option.
  const bool onDesktop =
      behaviour_.desktopNotifier &&
      engine::startProgram({"notify-send", "--app-name=" + std::string(host_.device().productName()), "--",
                            reminder.title, reminder.message});
  if (!onDesktop) NotificationBanner::show(reminder.title, reminder.message);
  host_.events().emit(engine::ev::NotificationShown, {{"title", reminder.title},
                                                      {"message", reminder.message},
                                                      {"where", onDesktop ? "desktop" : "banner"}});
}

}  // namespace notifications
