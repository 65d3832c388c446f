#include "game/rewards/DateController.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/device/Device.h"

namespace game {

void DateController::onFirstRun() {
  // Both stamps are written together, so the offline one alone marks the first start.
  if (!isStored(keys::OfflineEarningsLastTime.name)) {
    engine::Log::error(kFirstTimeLine);
    SavedTimingsForTheFirstTime = true;
    // One moment for both, so the two bonuses count from the same start.
    const std::string now = DateText::encode(engine::device().now());
    writeStored(keys::OfflineEarningsLastTime, now);
    writeStored(keys::DailyGiftLastTime, now);
  } else {
    engine::Log::error(kAlreadySavedLine);
  }
}

void DateController::stampNow(const StringKey& key) { writeStored(key, DateText::encode(engine::device().now())); }

void DateController::SetOfflineEarningLastTime() { stampNow(keys::OfflineEarningsLastTime); }
void DateController::SetDailyGiftLastTime() { stampNow(keys::DailyGiftLastTime); }

Ticks DateController::GetTimeSpanDifference_OfflineEarnings() {
  return elapsedSince(keys::OfflineEarningsLastTime, currentDate_OfflineEarnings);
}

Ticks DateController::GetTimeSpanDifference_DailyGift() {
  return elapsedSince(keys::DailyGiftLastTime, currentDate_DailyGift);
}

Ticks DateController::elapsedSince(const StringKey& key, LocalTime& current) {
  current = DateText::toLocal(engine::device().now());
  LocalTime then = current;  // a missing stamp counts as now
  if (isStored(key.name)) {
    const engine::Result<LocalTime> stamp = DateText::decode(readStored(key));
    if (stamp) {
      then = stamp.value();
    } else {
      // Left as it is, it would count as now at every launch and the bonus would never
      // come again: it counts from now instead.
      engine::Log::report(engine::LogLevel::Warning, std::string(key.name) + ": " + stamp.error() +
                                                         "; counted as now and stamped again");
      stampNow(key);
    }
  }
  engine::Log::info(std::string(key.name) + " old date " + DateText::describe(then) + ", current date " +
                    DateText::describe(current));
  const Ticks span = current - then;
  const double seconds = std::chrono::duration<double>(span).count();
  char line[160];
  std::snprintf(line, sizeof line, "difference %lld ticks: %.0f seconds, %.2f minutes, %.4f hours",
                static_cast<long long>(span.count()), seconds, seconds / 60.0, seconds / 3600.0);
  engine::Log::info(line);
  return span;
}

}  // namespace game
