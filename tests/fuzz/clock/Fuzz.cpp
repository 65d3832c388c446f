// Clock values from random text (--clock, the script's `clock`): what is accepted stays in
// the clock's years, and moving a clock never overflows.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/device/Device.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The text up to the first blank is a date, the rest a move, so one input can try both.
  const std::size_t blank = text.find(' ');
  const std::string_view date = text.substr(0, blank);
  const std::string_view move = blank == std::string_view::npos ? text : text.substr(blank + 1);
  auto start = engine::parseIsoTime(date);
  if (start && !engine::clockYearsHold(std::chrono::floor<std::chrono::seconds>(*start))) std::abort();
  auto by = engine::parseClockMove(move);
  if (by && (*by > engine::kMaxClockMove || *by < -engine::kMaxClockMove)) std::abort();
  engine::Device device;
  device.pinClock(start.value_or(engine::Device::Clock::time_point{}), 0.0);
  for (int i = 0; by && i < 4; ++i) {
    device.moveClock(*by);
    if (!engine::clockYearsHold(std::chrono::floor<std::chrono::seconds>(device.now()))) std::abort();
  }
  return 0;
}
