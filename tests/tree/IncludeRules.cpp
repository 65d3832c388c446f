/*
 * Checks C++ sources for includes that cross the tree's layers. findIncludeBreaches collects the
 * files under the rules' folders and reads them line by line, includedHeader takes the header out
 * of each line, and brokenRule compares file and header with the rules by their beginnings.
 * Nothing is preprocessed, so an include inside an inactive #if block counts like any other.
 */
#include "tests/tree/IncludeRules.h"

#include <algorithm>
#include <fstream>

namespace tree_tests {
namespace {

namespace fs = std::filesystem;

// The outside libraries only the engine's services talk to: SDL (and SDL_image), OpenGL
// through libepoxy, Bullet, SQLite, libcurl and OpenAL.
const std::vector<std::string> kPlatformHeaders = {
    "SDL",                                              // SDL2, SDL2_image
    "GL/", "GLES", "EGL/", "KHR/", "epoxy/",            // OpenGL
    "btBullet", "BulletCollision/", "BulletDynamics/",  // Bullet
    "BulletSoftBody/", "LinearMath/", "bullet/",
    "sqlite3",                                          // SQLite
    "curl/",                                            // libcurl
    "AL/", "al.h", "alc.h", "alext.h", "efx.h",         // OpenAL
};

bool isSource(const fs::path& p) {
  static const std::vector<std::string> kExtensions = {".h", ".hpp", ".cpp", ".cc", ".inl", ".ipp"};
  return std::find(kExtensions.begin(), kExtensions.end(), p.extension().string()) != kExtensions.end();
}

std::string_view skipSpace(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return s;
}

// Rules are tried in list order and the first one broken is returned, so an include yields at most
// one breach. The result points into `rules` and is valid only while that vector is unchanged.
const IncludeRule* brokenRule(const std::vector<IncludeRule>& rules, const std::string& file, const std::string& header) {
  for (const IncludeRule& rule : rules) {
    // The added slash ends the match at a folder name: "engine/ui" covers "engine/ui/Events.h" but
    // would not cover "engine/uikit/Events.h".
    const bool covered = std::any_of(rule.folders.begin(), rule.folders.end(),
                                     [&](const std::string& f) { return file.starts_with(f + "/"); });
    if (!covered) continue;
    // A plain prefix test, so "SDL" bans both "SDL_events.h" and "SDL2/SDL.h".
    if (std::any_of(rule.banned.begin(), rule.banned.end(), [&](const std::string& b) { return header.starts_with(b); }))
      return &rule;
  }
  return nullptr;
}

}  // namespace

std::string IncludeBreach::text() const { return file + ":" + std::to_string(line) + ": includes " + header + ": " + why; }

const std::vector<IncludeRule>& treeIncludeRules() {
  static const std::vector<IncludeRule> rules = {
      {{"engine"}, {"game/", "packages/"}, "the engine knows nothing of the game or the packages"},
      {{"packages"}, {"game/"}, "the packages know nothing of the game"},
      {{"game", "packages", "app"},
       kPlatformHeaders,
       "only the engine talks to SDL, OpenGL, Bullet, SQLite, curl and OpenAL"},
      {{"engine/physics", "engine/render", "engine/ui", "engine/audio", "engine/input", "engine/store", "engine/net",
        "engine/anim"},
       {"engine/runtime/", "engine/script/"},
       "the engine's services know neither the frame loop nor the script runner (a module implements "
       "engine/module/EngineModule.h and reaches the engine through its ModuleHost)"},
      {{"engine/core", "engine/scene", "engine/module", "engine/input", "engine/anim"},
       kPlatformHeaders,
       "the engine's core, scene model, module interface, input and animation run headless, without a platform "
       "library"},
  };
  return rules;
}

std::string includedHeader(std::string_view line) {
  line = skipSpace(line);
  if (!line.starts_with('#')) return {};
  line = skipSpace(line.substr(1));
  if (!line.starts_with("include")) return {};
  line = skipSpace(line.substr(7));
  if (line.empty() || (line.front() != '<' && line.front() != '"')) return {};
  const char close = line.front() == '<' ? '>' : '"';
  const std::size_t end = line.find(close, 1);
  if (end == std::string_view::npos) return {};
  // In `<GL/gl.h>` the closing bracket is at index 8, so 7 characters are taken from index 1:
  // "GL/gl.h".
  return std::string(line.substr(1, end - 1));
}

std::vector<IncludeBreach> findIncludeBreaches(const fs::path& root, const std::vector<IncludeRule>& rules) {
  std::vector<fs::path> files;
  for (const IncludeRule& rule : rules)
    for (const std::string& folder : rule.folders) {
      // The directory iterator would throw on a missing folder, and a small test tree has only
      // some of those the rules name.
      if (!fs::is_directory(root / folder)) continue;
      for (const auto& entry : fs::recursive_directory_iterator(root / folder))
        if (entry.is_regular_file() && isSource(entry.path())) files.push_back(entry.path());
    }
  // Rule folders repeat and nest: a file in engine/render is collected for "engine" and again for
  // "engine/render". unique drops only neighbouring duplicates, so the sort must come first; it
  // also puts the breaches in file order.
  std::sort(files.begin(), files.end());
  files.erase(std::unique(files.begin(), files.end()), files.end());

  std::vector<IncludeBreach> breaches;
  for (const fs::path& path : files) {
    // Rules name folders from the root with forward slashes, so the path takes that form before it
    // is compared.
    const std::string file = path.lexically_relative(root).generic_string();
    std::ifstream in(path);
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
      const std::string header = includedHeader(text);
      if (header.empty()) continue;
      if (const IncludeRule* rule = brokenRule(rules, file, header))
        breaches.push_back({file, number, header, rule->why});
    }
  }
  return breaches;
}

}  // namespace tree_tests
