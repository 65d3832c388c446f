#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/common/DateText.h"
#include "game/common/PersistedKeys.h"

namespace game {

// The clock bookkeeping of the two timed bonuses (the daily gift, the offline earnings): it
// stamps the moment a bonus was last offered into the settings store ("DailyGiftLastTime",
// "OfflineEarningsLastTime", in the date text format, DateText) and measures the time
// since. It lives in the menu scene; its first run at the very first launch writes both
// stamps with one moment.
//
// Spans are between local wall-clock times: a daylight-saving change in between shifts them
// by its size, and a stamp in the future (the clock set back) gives a negative span. A
// missing stamp counts as now (a span of about zero); so does a stamp that cannot be read,
// which is then written again with now, so the bonus counts from today instead of never.
class DateController : public engine::Component {
 public:
  static inline engine::Ref<DateController> Instance;

  static constexpr std::string_view kFirstTimeLine = "------------------- Saving timings for the first time";
  static constexpr std::string_view kAlreadySavedLine = "---------------- Timings already saved";

  LocalTime currentDate_OfflineEarnings{};  // the local time of the last offline-earnings measurement
  LocalTime currentDate_DailyGift{};        // ... of the last daily-gift measurement
  // This launch found no stamps and wrote both: the game's very first start.
  bool SavedTimingsForTheFirstTime = false;

  void SetOfflineEarningLastTime();
  void SetDailyGiftLastTime();
  // The time since the stamp, in 100 ns ticks; positive when the stamp lies in the past.
  Ticks GetTimeSpanDifference_OfflineEarnings();
  Ticks GetTimeSpanDifference_DailyGift();

  void onFirstRun() override;

 private:
  static void stampNow(const StringKey& key);
  static Ticks elapsedSince(const StringKey& key, LocalTime& current);
};

}  // namespace game
