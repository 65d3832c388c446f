// The script command `screenshot FILE.png` with a renderer.
#include <unistd.h>

#include <filesystem>

#include "engine/script/ScriptRunner.h"
#include "engine/script/ServiceCommands.h"
#include "tests/engine/render/RenderFixture.h"

namespace render_tests {
namespace {

class ScreenshotCommand : public RenderFixture {
 protected:
  // Runs `text` as a script for at most 100 frames, or until something asks to quit. A failure can
  // only come from parsing or loading, before the first frame; true does not say that the script
  // reached its end, so callers check its results themselves.
  engine::Result<bool> play(const std::string& text) {
    auto& runner = engine.addModule<engine::ScriptRunner>(engine);
    engine::addScreenshotCommand(runner, *module);
    auto script = engine::Script::parse(text, "shots.txt");
    if (!script) return engine::Result<bool>::failure(script.error());
    auto loaded = runner.load(std::move(script.value()));
    if (!loaded) return loaded;
    for (int i = 0; i < 100 && !engine.quitRequested(); ++i) engine.frame(kFrame);
    return true;
  }
  std::string folder = ::testing::TempDir() + "shots-" + std::to_string(getpid());
  void TearDown() override {
    // The folder is this process's own, so removing it whole takes the pictures of one test away
    // before the next.
    std::filesystem::remove_all(folder);
    RenderFixture::TearDown();
  }
};

TEST_F(ScreenshotCommand, WritesAPngOfTheFrameItRanIn) {
  ASSERT_TRUE(play("screenshot " + folder + "/a.png\nwait 0.1\nscreenshot " + folder + "/b.png\n"));
  for (const char* name : {"/a.png", "/b.png"}) {
    const std::string path = folder + name;
    // Stops the test here, as the reads below need an open file.
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    unsigned char sig[8] = {};
    ASSERT_EQ(std::fread(sig, 1, 8, f), 8u);
    std::fclose(f);
    EXPECT_EQ(std::vector<unsigned char>(sig, sig + 8),
              (std::vector<unsigned char>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
  }
}

TEST_F(ScreenshotCommand, AMissingFileNameIsAMistakeInTheScript) {
  // The mistake is on the second line but is reported before the first has run: play() draws no
  // frame until the whole script has loaded.
  auto r = play("wait 0.1\nscreenshot\n");
  ASSERT_FALSE(r);
  EXPECT_NE(r.error().find("shots.txt:2: usage: screenshot FILE.png"), std::string::npos) << r.error();
}

}  // namespace
}  // namespace render_tests
