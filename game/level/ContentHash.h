#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace game {

// FNV-1a over 64 bits: a content file's fingerprint (a replay names the course and the
// tuning it was recorded on) and the world hash's.
class ContentHash {
 public:
  void add(const void* bytes, std::size_t size) {
    const auto* b = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ b[i]) * 0x100000001b3ull;
  }
  void add(std::string_view text) { add(text.data(), text.size()); }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325ull;
};

}  // namespace game
