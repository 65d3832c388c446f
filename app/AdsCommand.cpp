/*
 * Turns ad settings into words for the test network's behaviour object, which judges and applies
 * them. The command line hands over one string to be split here, while a script line arrives
 * already split. A script line goes through two callbacks: the first judges its form, the second
 * acts on the live network.
 */
#include "app/AdsCommand.h"

#include <sstream>
#include <vector>

#include "engine/script/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "packages/adnetwork/TestAdNetwork.h"

namespace app {
namespace {

constexpr const char* kUsage = "usage: ads KIND SETTING VALUE (see docs/SCRIPTS.md) | ads close";

std::vector<std::string> split(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

}  // namespace

std::string applyAdsSetting(adnetwork::TestAdNetwork& network, const std::string& words) {
  return network.behaviour().apply(split(words));
}

void addAdsCommand(engine::ScriptRunner& runner, adnetwork::TestAdNetwork& network) {
  runner.setCommand(
      "ads", {"ads KIND SETTING VALUE | ads close",
              [](const engine::ScriptLine& l) {
                if (l.args.size() == 1 && l.args[0] == "close") return std::string();
                if (l.args.size() != 3) return std::string(kUsage);
                // Checked on a copy before anything runs; applied when the line's turn comes.
                adnetwork::NetworkBehaviour check;
                // The copy is dropped on return, so a refused line leaves the live network as it
                // was.
                return check.apply(l.args);
              },
              [&network](engine::ScriptRunner::Context& c) {
                if (c.line.args.size() == 3) {
                  c.error = network.behaviour().apply(c.line.args);
                  return engine::ScriptRunner::Step::Next;
                }
                // Looked up when the line runs, since the button depends on the ad then on screen.
                engine::Button* close = network.closeButton();
                if (!close) c.error = "no full-screen ad is on screen to close";
                else if (const std::string why = close->whyNotPressable(); !why.empty())
                  c.error = "the test ad's close button is " + why;
                else
                  close->fingerTap();
                // The frame ends here even when the tap was refused; a setting goes on to the next
                // line instead.
                return engine::ScriptRunner::Step::EndFrame;
              }});
}

}  // namespace app
