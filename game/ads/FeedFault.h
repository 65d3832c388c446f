#pragma once

#include <string>

namespace game {

// Something wrong in a remote feed, or a part of it the game does not read: where it is
// (line, element, attribute) and what is wrong.
struct FeedFault {
  int line = 0;           // 0: no line (the document as a whole)
  std::string element;
  std::string attribute;  // empty: the element itself
  std::string what;

  // "line 6: PopUpLvls RateInLvls: piece 2 of "3__7": empty, not an integer"
  std::string text() const {
    std::string out = line > 0 ? "line " + std::to_string(line) + ": " : std::string();
    if (!element.empty()) out += element + (attribute.empty() ? "" : " " + attribute) + ": ";
    return out + what;
  }
};

}  // namespace game
