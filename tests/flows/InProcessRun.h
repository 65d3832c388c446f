#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace flows {

// How a flow that needs a part of the game not built yet plays in this process: the real
// launch and menu scenes, ad manager, adapter, test ad network, analytics, reminders and
// script runner, with the level run controller's stand-in (LevelRunStandIn) over the menu.
struct InProcessSettings {
  // Where the feeds come from, downloaded in lockstep (a LoopbackServer's base); empty: no
  // downloads, and a feed reader known to be in (so the first rewarded video is preloaded).
  std::string feedBase{};
  // The run's data folder (its settings store and reminders); a fresh one when empty.
  std::string dataDir{};
};

// What a run left: its exit code, its event log and what it put on the clipboard.
struct InProcessRun {
  int exitCode = -1;
  std::vector<nlohmann::json> log;
  std::vector<std::string> clipboard;  // the share sheet's texts (a desktop's clipboard)

  // Plays `script` (a file in tests/flows/). The addresses the game opens go to the event
  // log only, as in a headless run of the game.
  static InProcessRun play(const std::string& script, const InProcessSettings& settings = {});
};

}  // namespace flows
