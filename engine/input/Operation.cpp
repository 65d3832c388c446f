/*
 * Writes an operation's argument as text and compares one with text from a script. Text and bools
 * are compared as strings, numbers by value, so "3" and "3.0" both match int 3.
 */
#include "engine/input/Operation.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace engine {

std::string operationArgText(const OperationArg& arg) {
  struct Visitor {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(int i) const { return std::to_string(i); }
    std::string operator()(float f) const {
      char buf[32];
      // Gives the shortest text that reads back as the same float, so 0.1f becomes "0.1".
      auto r = std::to_chars(buf, buf + sizeof buf, f);
      return std::string(buf, r.ptr);
    }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(const std::string& s) const { return s; }
  };
  return std::visit(Visitor{}, arg);
}

bool operationArgMatches(const OperationArg& arg, std::string_view text) {
  if (std::holds_alternative<std::string>(arg)) return std::get<std::string>(arg) == text;
  if (std::holds_alternative<bool>(arg)) return (std::get<bool>(arg) ? "true" : "false") == text ||
                                                (std::get<bool>(arg) ? "1" : "0") == text;
  if (std::holds_alternative<std::monostate>(arg)) return text.empty();
  const std::string s(text);
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  // The whole text must be a number: "3x" stops at the x and fails.
  if (s.empty() || end != s.c_str() + s.size()) return false;
  const double want = std::holds_alternative<int>(arg) ? double(std::get<int>(arg)) : double(std::get<float>(arg));
  // A float widened to double is slightly off: 0.1f differs from 0.1 by about 1.5e-9, well within
  // the 1e-6 allowed.
  return std::fabs(v - want) <= 1e-6 * std::max(1.0, std::fabs(want));
}

}  // namespace engine
