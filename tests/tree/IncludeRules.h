#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tree_tests {

// The sources under `folders` include no header whose path begins with one of `banned`.
struct IncludeRule {
  std::vector<std::string> folders;  // from the source root: "engine/render"
  std::vector<std::string> banned;   // beginnings of include paths: "engine/script/", "SDL"
  std::string why;                   // said with every breach
};

// An include that breaks a rule.
struct IncludeBreach {
  std::string file;  // from the source root
  int line = 0;
  std::string header;
  std::string why;

  // "engine/render/RenderModule.cpp:12: includes engine/script/ScriptRunner.h: <why>"
  std::string text() const;
};

// The layers of the tree (see docs/ARCHITECTURE.md).
const std::vector<IncludeRule>& treeIncludeRules();

// The header an `#include` line names; empty when the line includes nothing.
std::string includedHeader(std::string_view line);

// Every breach of `rules` in the C++ sources under `root`, by file and line.
std::vector<IncludeBreach> findIncludeBreaches(const std::filesystem::path& root, const std::vector<IncludeRule>& rules);

}  // namespace tree_tests
