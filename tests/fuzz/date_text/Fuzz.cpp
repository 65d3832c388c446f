// The stored date stamps ("DailyGiftLastTime") from random text, and every moment's stamp
// read back.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "game/common/DateText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto local = game::DateText::decode(text)) (void)game::DateText::describe(local.value());
  // Any moment the clock can hold has a stamp that reads back.
  if (size >= 8) {
    std::int64_t nanoseconds = 0;
    std::memcpy(&nanoseconds, data, 8);
    const std::chrono::system_clock::time_point moment{std::chrono::nanoseconds(nanoseconds)};
    const std::string stamp = game::DateText::encode(moment);
    auto back = game::DateText::decode(stamp);
    if (!back) std::abort();
    (void)game::DateText::describe(back.value());
  }
  return 0;
}
