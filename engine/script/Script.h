#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

// One command of a script: its words, with double-quoted words kept whole.
struct ScriptLine {
  int number = 0;  // 1-based line in the file
  std::string command;
  std::vector<std::string> args;
  std::string text;  // the line as written, without its comment
};

// A script that drives the game as a player would, one command a line, `#` starts a
// comment (see docs/SCRIPTS.md).
struct Script {
  // The largest script file read (a script is a few hundred lines).
  static constexpr std::size_t kMaxBytes = std::size_t{4} << 20;

  std::string file;
  std::vector<ScriptLine> lines;

  // Splits the text into commands; a quote left open is an error naming file and line.
  static Result<Script> parse(std::string_view text, std::string file);
  // Reads a regular file of at most kMaxBytes; anything else there is an error saying what.
  static Result<Script> load(const std::string& path);
};

}  // namespace engine
