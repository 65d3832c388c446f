#pragma once

#include <string>

namespace adnetwork {
class TestAdNetwork;
}
namespace engine {
class ScriptRunner;
}

namespace app {

// The script's `ads` lines: `ads KIND SETTING VALUE` sets how the test ad network answers
// from then on (`ads rewarded fill 0`, `ads interstitial load 2.0`, `ads rewarded order
// close-first`); `ads close` closes the full-screen ad on screen with its close button, as
// a player's finger would.
void addAdsCommand(engine::ScriptRunner& runner, adnetwork::TestAdNetwork& network);

// Applies one `--ads` setting (the same words); "" when done, else what was wrong.
std::string applyAdsSetting(adnetwork::TestAdNetwork& network, const std::string& words);

}  // namespace app
