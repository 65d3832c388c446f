// The include rules of the tree: which layer may include which (docs/ARCHITECTURE.md).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/tree/IncludeRules.h"

namespace tree_tests {
namespace {

namespace fs = std::filesystem;

fs::path sourceRoot() {
  const char* dir = std::getenv("STUNT_SOURCE_DIR");
  return dir && *dir ? fs::path(dir) : fs::path();
}

TEST(IncludeRules, TheTreeKeepsItsLayers) {
  const fs::path root = sourceRoot();
  ASSERT_FALSE(root.empty()) << "STUNT_SOURCE_DIR is not set";
  // A folder renamed away would make its rule pass on nothing.
  for (const IncludeRule& rule : treeIncludeRules())
    for (const std::string& folder : rule.folders)
      EXPECT_TRUE(fs::is_directory(root / folder)) << folder << " is named by an include rule but is not in the tree";
  for (const IncludeBreach& b : findIncludeBreaches(root, treeIncludeRules())) ADD_FAILURE() << b.text();
}

TEST(IncludeRules, ReadsTheHeaderOfAnIncludeLine) {
  const struct {
    const char* line;
    const char* header;
  } cases[] = {
      {"#include \"engine/core/Log.h\"", "engine/core/Log.h"},  // a header of ours
      {"#include <SDL_events.h>", "SDL_events.h"},              // a system one
      {"  #  include\t<GL/gl.h>  // why", "GL/gl.h"},           // spaces anywhere a compiler takes them
      {"// #include <SDL.h>", ""},                              // commented out
      {"#define include <SDL.h>", ""},                          // not an include
      {"#include MACRO_HEADER", ""},                            // computed: nothing to check
      {"#include <unclosed", ""},                               // broken: the compiler says so
  };
  for (const auto& c : cases) EXPECT_EQ(includedHeader(c.line), c.header) << c.line;
}

// A small tree with one breach of each rule, and lines that break none.
class PlantedTree : public ::testing::Test {
 protected:
  fs::path root = fs::path(::testing::TempDir()) / ("include-rules-" + std::to_string(getpid()));
  void TearDown() override { fs::remove_all(root); }
  void write(const std::string& file, const std::string& text) {
    fs::create_directories((root / file).parent_path());
    std::ofstream(root / file) << text;
  }
};

TEST_F(PlantedTree, EveryBreachIsNamedByFileAndLine) {
  write("engine/render/Renderer.cpp", "#include \"engine/render/Window.h\"\n\n#include \"engine/script/ScriptRunner.h\"\n");
  write("engine/ui/Events.h", "#pragma once\n#include \"engine/runtime/Engine.h\"\n");
  write("engine/scene/Thing.h", "#include \"game/menus/Menupage.h\"\n");
  write("engine/input/Devices.cpp", "#include <SDL_events.h>\n");
  write("packages/tween/Tween.cpp", "#include \"game/common/LevelProgress.h\"\n");
  write("game/menus/Page.cpp", "// #include <SDL.h>\n#include <glm/vec2.hpp>\n#include <epoxy/gl.h>\n");
  write("app/Run.cpp", "#include \"engine/runtime/Engine.h\"\n#include <sqlite3.h>\n");
  // Allowed: the frame loop knows the script runner, the engine's renderer talks to GL.
  write("engine/runtime/Loop.cpp", "#include \"engine/script/ScriptRunner.h\"\n");
  write("engine/render/Gl.cpp", "#include <epoxy/gl.h>\n");
  write("game/menus/Notes.txt", "#include <SDL.h>\n");  // not a source

  std::vector<std::string> found;
  for (const IncludeBreach& b : findIncludeBreaches(root, treeIncludeRules()))
    found.push_back(b.file + ":" + std::to_string(b.line) + " " + b.header);
  EXPECT_EQ(found, (std::vector<std::string>{
                       "app/Run.cpp:2 sqlite3.h",
                       "engine/input/Devices.cpp:1 SDL_events.h",
                       "engine/render/Renderer.cpp:3 engine/script/ScriptRunner.h",
                       "engine/scene/Thing.h:1 game/menus/Menupage.h",
                       "engine/ui/Events.h:2 engine/runtime/Engine.h",
                       "game/menus/Page.cpp:3 epoxy/gl.h",
                       "packages/tween/Tween.cpp:1 game/common/LevelProgress.h",
                   }));
}

TEST_F(PlantedTree, ABreachSaysWhichRuleItBreaks) {
  write("engine/render/Renderer.cpp", "#include \"engine/script/ScriptRunner.h\"\n");
  const auto breaches = findIncludeBreaches(root, treeIncludeRules());
  ASSERT_EQ(breaches.size(), 1u);
  EXPECT_TRUE(breaches[0].text().starts_with(
      "engine/render/Renderer.cpp:1: includes engine/script/ScriptRunner.h: the engine's services know neither the "
      "frame loop nor the script runner"))
      << breaches[0].text();
}

}  // namespace
}  // namespace tree_tests
