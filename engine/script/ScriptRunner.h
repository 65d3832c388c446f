#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/Keys.h"
#include "engine/module/EngineModule.h"
#include "engine/scene/Ref.h"
#include "engine/script/Script.h"

namespace engine {

class Engine;
class Pressable;

// Plays a script in the input phase of each frame. Commands that act (press, hold, key,
// touch, drag) take one frame each, as a finger would; `wait` lets real time pass; the
// others run at once. Holds, timed axes and drags go on while later lines run.
//
// A line that cannot run -- a button that is not shown, a command with the wrong words --
// fails the run: the error names the file, the line and what was wrong, goes to the
// event log as `script.error`, and the game quits with kFailedExitCode. When the script
// ends, the run ends.
class ScriptRunner : public EngineModule {
 public:
  static constexpr int kFailedExitCode = 3;

  // What a command does when it runs.
  enum class Step { Next, EndFrame, Wait };
  struct Context {
    Engine& engine;
    const ScriptLine& line;
    double waitSeconds = 0;  // set with Step::Wait
    std::string error;       // set to fail the run
  };
  struct Command {
    std::string usage;                                   // "wait SECONDS"
    std::function<std::string(const ScriptLine&)> check;  // "" when the words are right
    std::function<Step(Context&)> run;
  };

  explicit ScriptRunner(Engine& engine);

  // Adds or replaces a command before the script is loaded: the services' commands
  // (ServiceCommands.h, the renderer's screenshot), the ad network's `ads`.
  void setCommand(const std::string& name, Command command);
  bool hasCommand(const std::string& name) const { return commands_.count(name) != 0; }

  // Checks every line before anything runs; the first bad line is the error.
  Result<bool> load(Script script);
  bool finished() const { return finished_; }
  bool failed() const { return failed_; }
  const std::string& failure() const { return failure_; }

  void onInput() override;

 private:
  struct Release {
    double due;
    std::function<void()> fn;
  };
  struct Drag {
    glm::vec2 from, to;
    double start, duration;
  };
  void addBuiltins();
  void fail(const ScriptLine& line, const std::string& what);
  std::string lineError(const ScriptLine& line, const std::string& what) const;
  void runDueReleases(double now);
  void advanceDrags(double now);
  Pressable* findPressable(Context& ctx, int trigger, const std::string& operation, const std::string* argText);

  Engine& engine_;
  std::map<std::string, Command> commands_;
  Script script_;
  std::size_t next_ = 0;
  double waitUntil_ = -1;
  bool loaded_ = false, finished_ = false, failed_ = false;
  std::string failure_;
  std::vector<Release> releases_;
  std::vector<Release> releasesNextFrame_;
  std::vector<Drag> drags_;
};

}  // namespace engine
