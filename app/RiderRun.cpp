/*
 * Connects a run's bot, recording and replay options to the level's rider, and turns the run
 * summary event into a printed line and an exit code. prepare fills the static fields of
 * game::RiderSetup and, for a replay, overwrites the options as well. The listener added by the
 * constructor reads RiderSetup::replay again when the summary arrives, so prepare has to come
 * first and the replay has to stay in place until then.
 */
#include "app/RiderRun.h"

#include <cstdio>
#include <string>

#include "engine/core/EventLog.h"
#include "engine/core/EventNames.h"
#include "engine/core/PrintableText.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/script/ScriptRunner.h"
#include "game/level/RiderSetup.h"
#include "game/level/WorldHash.h"
#include "game/vehicles/BotRider.h"

namespace app {

namespace {

// A missing field, or one of another type, reads as false.
bool flag(const engine::Event& e, std::string_view name) {
  const engine::EventValue* v = e.find(name);
  return v && std::holds_alternative<bool>(*v) && std::get<bool>(*v);
}

// Accepts only a double: a field holding a whole number gives 0.0 here, so the counts are read
// with integer() instead.
double number(const engine::Event& e, std::string_view name) {
  const engine::EventValue* v = e.find(name);
  return v && std::holds_alternative<double>(*v) ? std::get<double>(*v) : 0.0;
}

bool endsAtItsSummary(const RunOptions& o) { return o.bot || !o.record.empty() || !o.replay.empty(); }

}  // namespace

std::optional<int> RiderRun::prepare(RunOptions& o) {
  game::RiderSetup::bot = o.bot;
  game::RiderSetup::recordTo = o.record;
  // The field is static, so a replay from an earlier call is dropped even when this run has none
  // or its file fails to load.
  game::RiderSetup::replay.reset();
  if (!o.replay.empty()) {
    auto read = game::ReplayFile::load(o.replay);
    if (!read) {
      std::fprintf(stderr, "stuntrider: --replay: %s\n", engine::escapeControls(read.error()).c_str());
      return 2;
    }
    // An empty reason means playable. This is checked before the options are touched, so a refused
    // replay leaves them as they were.
    if (const std::string why = read.value().whyNotPlayable(); !why.empty()) {
      std::fprintf(stderr, "stuntrider: --replay %s: refused: %s\n", engine::escapeControls(o.replay).c_str(),
                   engine::escapeControls(why).c_str());
      return 2;
    }
    const game::ReplayFile& r = read.value();
    // The recorded values replace those of the command line. r refers into read, so they are
    // copied out before the move below.
    o.level = r.level;
    o.vehicle = r.vehicle;
    o.seed = r.seed;
    o.frameTime = r.frameTime;
    o.headless = true;
    game::RiderSetup::replay = std::move(read.value());
  }
  // Set after the replay block so that a replay's seed and frame time are the ones passed on;
  // without a seed it is 0.
  game::RiderSetup::seed = o.seed.value_or(0);
  game::RiderSetup::frameTime = o.frameTime;
  return std::nullopt;
}

RiderRun::RiderRun(engine::Engine& engine, const RunOptions& o) : engine_(engine) {
  // Holds a copy of the yes or no answer, not of the options, so they need not outlive this
  // constructor.
  listener_ = engine.events().addListener([this, ends = endsAtItsSummary(o)](const engine::Event& e) {
    if (e.ev != engine::ev::RunSummary) return;
    std::printf("level %lld: %s in %.2f s, stars %lld of %lld, crashes %lld, cash +%lld (%lld in all), world %s\n",
                static_cast<long long>(e.integer("level")), flag(e, "finished") ? "finished" : "not finished",
                number(e, "seconds"), static_cast<long long>(e.integer("stars")),
                static_cast<long long>(e.integer("of")), static_cast<long long>(e.integer("crashes")),
                static_cast<long long>(e.integer("cash")), static_cast<long long>(e.integer("total")),
                e.text("hash").c_str());
    std::fflush(stdout);
    int code = 0;
    if (const auto& replay = game::RiderSetup::replay) {
      // World hash, stars and crashes must all match; time and cash are not compared. A recording
      // with 1 crash that now ends with 2 gives exit code 1.
      const bool same = e.text("hash") == game::WorldHash::hex(replay->worldHash) &&
                        e.integer("stars") == replay->stars && e.integer("crashes") == replay->crashes;
      // The first text has no placeholders, and printf ignores the surplus arguments.
      std::printf(same ? "replay: the run ended as recorded\n"
                       : "replay: the run ended otherwise than recorded (stars %d, crashes %d, world %s)\n",
                  replay->stars, replay->crashes, game::WorldHash::hex(replay->worldHash).c_str());
      std::fflush(stdout);
      code = same ? 0 : 1;
    }
    // Without a replay the code is 0, even when the level was not finished.
    if (ends) engine_.requestQuit(code);
  });
}

// The listener captured this, so it must not stay registered after the object is gone.
RiderRun::~RiderRun() { engine_.events().removeListener(listener_); }

void RiderRun::addBotCommand(engine::ScriptRunner& runner) {
  runner.setCommand("bot", {"bot on|off",
                            [](const engine::ScriptLine& l) {
                              return l.args.size() == 1 && (l.args[0] == "on" || l.args[0] == "off")
                                         ? std::string()
                                         : std::string("usage: bot on|off");
                            },
                            [](engine::ScriptRunner::Context& c) {
                              game::BotRider* bot = c.engine.runtime().findComponent<game::BotRider>(true);
                              if (!bot) {
                                c.error = "bot: no level is being played (the bot rides in a level)";
                                return engine::ScriptRunner::Step::Next;
                              }
                              // Reads args[0] without a size check, relying on the first callback
                              // having accepted the line.
                              bot->setEnabled(c.line.args[0] == "on");
                              return engine::ScriptRunner::Step::Next;
                            }});
}

}  // namespace app
