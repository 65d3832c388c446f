// The check of an address to open (a feed's link) from random bytes: whatever it lets
// through is a web address of the characters it allows, never longer than its limit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/device/AddressCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view url(reinterpret_cast<const char*>(data), size);
  const engine::AddressCheck::Outcome outcome =
      engine::AddressCheck::desktopAddress(url, "https://store.example.org/store/apps");
  if (!outcome) return 0;
  const std::string& address = outcome.address;
  if (address.size() > engine::AddressCheck::kLongest) std::abort();
  if (engine::AddressCheck::whyNotWebAddress(address)) std::abort();
  for (const char c : address) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u >= 0x7F || std::string_view("\"<>\\^`{|}$;'()").find(c) != std::string_view::npos)
      std::abort();
  }
  if (address.front() == '-') std::abort();
  return 0;
}
