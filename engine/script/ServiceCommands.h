#pragma once

namespace engine {

class RenderModule;
class ScriptRunner;
class UiEvents;

// The script commands that act through a service. The services know nothing of scripts;
// the app adds these for the services it installed, before the script is loaded.

// `screenshot FILE.png`: saves the frame's picture once it is drawn (without a renderer
// the runner's own command only warns that nothing is drawn).
void addScreenshotCommand(ScriptRunner& runner, RenderModule& renderer);

// `type TEXT`: types into the focused text input field, tapping the only shown one
// first when none has the focus (UiEvents::typeText).
void addTypeCommand(ScriptRunner& runner, UiEvents& ui);

}  // namespace engine
