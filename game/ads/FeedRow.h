#pragma once

#include <string>

namespace game {

// One value of a remote feed as the game read it, for the feed check.
struct FeedRow {
  enum class Outcome {
    Applied,     // the game takes it
    Absent,      // an optional value the feed leaves out: the start value stays
    NotApplied,  // malformed, missing, or after the first fault: the start value stays
  };

  int line = 0;
  std::string element;
  std::string attribute;
  Outcome outcome = Outcome::NotApplied;
  std::string value;  // as written, or what an absent value means ("0")
  bool written = false;  // the value is the feed's text
};

}  // namespace game
