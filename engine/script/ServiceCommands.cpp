/*
 * Registers script commands whose actions call the renderer or the UI. The actions keep references
 * to these services, so both must outlive the runner's use of the commands.
 */
#include "engine/script/ServiceCommands.h"

#include <string>

#include "engine/render/RenderModule.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/UiEvents.h"

namespace engine {
namespace {

// Checks a command of one word after its name.
std::function<std::string(const ScriptLine&)> oneWord(std::string usage) {
  // The usage text is moved into the returned function, which therefore owns it.
  return [usage = std::move(usage)](const ScriptLine& l) { return l.args.size() == 1 ? std::string() : usage; };
}

}  // namespace

void addScreenshotCommand(ScriptRunner& runner, RenderModule& renderer) {
  // Takes the place of the runner's built-in command, which its constructor has already added.
  runner.setCommand("screenshot", {"screenshot FILE.png", oneWord("usage: screenshot FILE.png"),
                                   [&renderer](ScriptRunner::Context& c) {
                                     renderer.requestScreenshot(c.line.args[0]);
                                     return ScriptRunner::Step::Next;
                                   }});
}

void addTypeCommand(ScriptRunner& runner, UiEvents& ui) {
  runner.setCommand("type", {"type TEXT", oneWord("usage: type TEXT (in quotes when it has spaces)"),
                             [&ui](ScriptRunner::Context& c) {
                               // Any text returned here fails the run; an empty one means success.
                               c.error = ui.typeText(c.line.args[0]);
                               return ScriptRunner::Step::EndFrame;
                             }});
}

}  // namespace engine
