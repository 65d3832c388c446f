#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace testing_support {

// Keeps every log line written while it lives, and keeps them off standard error so that
// tests of failure paths stay quiet.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::pair<engine::LogLevel, std::string>>& lines() const { return lines_; }
  // How many lines contain `text`.
  int count(std::string_view text) const;
  bool contains(std::string_view text) const { return count(text) > 0; }
  // Every line, one a line, for failure messages.
  std::string all() const;

 private:
  std::vector<std::pair<engine::LogLevel, std::string>> lines_;
  int sink_ = 0;
};

}  // namespace testing_support
