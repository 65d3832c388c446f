/*
 * Holds a table of named commands and plays a loaded script against the engine's input, device and
 * buttons. load checks every line with its command's check, and onInput then runs lines each frame
 * until one ends the frame, waits or fails. What must happen later is queued as releases and
 * drags, which onInput serves before it runs new lines. Times are the engine's real seconds since
 * start.
 */
#include "engine/script/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/core/EventLog.h"
#include "engine/core/EventNames.h"
#include "engine/core/Log.h"
#include "engine/core/PrintableText.h"
#include "engine/device/Device.h"
#include "engine/input/Pressable.h"
#include "engine/runtime/Engine.h"

namespace engine {
namespace {

constexpr int kDragFinger = 0;  // scripts touch with one finger, as the mouse does

// What a number of a script line may be. Every one is finite: "wait inf" would never end
// and "nan" read as 0.
struct NumberRange {
  double lo, hi;
  const char* what;
};
constexpr NumberRange kSeconds{0, 86400, "a number of seconds from 0 to 86400"};
constexpr NumberRange kValue{-1e6, 1e6, "a number from -1000000 to 1000000"};

// A finite number in decimal, with an optional sign.
std::optional<double> plainNumber(const std::string& s) {
  // from_chars takes no leading plus, so it is removed here, and the next test refuses "+-5",
  // which would otherwise pass as -5.
  std::string_view text(s);
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty() || (s.front() == '+' && text.front() == '-')) return std::nullopt;
  double v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole word must be used up: "5s" parses as 5 but stops before the s and is refused.
  // from_chars also reads "inf" and "nan", which isfinite turns away.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// The words at `at` are numbers of `range`; the first that is not is the error.
std::string needNumbers(const ScriptLine& line, const NumberRange& range, std::initializer_list<std::size_t> at) {
  // Both ends of the range are allowed. An empty result means all the words are right; a missing
  // word gets the message without the "instead of" part.
  for (std::size_t i : at) {
    const std::optional<double> v = i < line.args.size() ? plainNumber(line.args[i]) : std::nullopt;
    if (!v || *v < range.lo || *v > range.hi)
      return std::string("expected ") + range.what +
             (i < line.args.size() ? " instead of \"" + line.args[i] + "\"" : std::string());
  }
  return {};
}

std::string countIs(const ScriptLine& line, std::size_t n, const std::string& usage) {
  return line.args.size() == n ? std::string() : "usage: " + usage;
}

// A number the line's check has already accepted.
double number(const ScriptLine& line, std::size_t i) { return plainNumber(line.args[i]).value_or(0); }

// How much of a line, and of what is wrong with it (it may quote a word), a message shows.
constexpr std::size_t kQuotedLineBytes = 80;
constexpr std::size_t kProblemBytes = 300;

}  // namespace

// The built-in commands go in first, so a later setCommand with the same name replaces one of
// them.
ScriptRunner::ScriptRunner(Engine& engine) : engine_(engine) { addBuiltins(); }

void ScriptRunner::setCommand(const std::string& name, Command command) { commands_[name] = std::move(command); }

std::string ScriptRunner::lineError(const ScriptLine& line, const std::string& what) const {
  // The line comes from outside: control bytes escaped, a long one cut.
  return script_.file + ":" + std::to_string(line.number) + ": " + quotedShort(what, kProblemBytes) + " (in \"" +
         quotedShort(line.text, kQuotedLineBytes) + "\")";
}

Result<bool> ScriptRunner::load(Script script) {
  // Stored before the checks because lineError takes the file name from script_. loaded_ is set
  // only after every line has passed, so after a failed first load onInput does nothing.
  script_ = std::move(script);
  for (const auto& line : script_.lines) {
    auto it = commands_.find(line.command);
    if (it == commands_.end()) {
      std::string known;
      // commands_ is a sorted map, so the known names are listed in alphabetical order.
      for (const auto& [name, cmd] : commands_) known += (known.empty() ? "" : ", ") + name;
      return Result<bool>::failure(lineError(line, "unknown command \"" + line.command + "\" (known: " + known + ")"));
    }
    if (it->second.check) {
      const std::string why = it->second.check(line);
      if (!why.empty()) return Result<bool>::failure(lineError(line, why));
    }
  }
  next_ = 0;
  loaded_ = true;
  // Even a script with no commands is played: its end ends the run in the first frame.
  finished_ = false;
  return true;
}

// Setting finished_ stops further lines, while releases and drags already queued are still served
// if more frames come. failure_ carries the file, line and quoted text; the event carries the line
// number and the reason as separate fields.
void ScriptRunner::fail(const ScriptLine& line, const std::string& what) {
  failed_ = true;
  finished_ = true;
  failure_ = lineError(line, what);
  engine_.events().emit(ev::ScriptError, {{"line", line.number}, {"text", quotedShort(what, kProblemBytes)}});
  Log::report(LogLevel::Error, failure_);
  engine_.requestQuit(kFailedExitCode);
}

void ScriptRunner::runDueReleases(double now) {
  // Key and touch releases of last frame's commands come first.
  auto nextFrame = std::move(releasesNextFrame_);
  releasesNextFrame_.clear();
  for (auto& r : nextFrame) r.fn();
  // Erasing moves the next entry into slot i, so i advances only when nothing was removed. The
  // tolerance of a microsecond keeps rounding in the sum of start and duration from delaying a
  // release by a frame.
  for (std::size_t i = 0; i < releases_.size();) {
    if (releases_[i].due <= now + 1e-6) {
      // Taken out of the list before the call, so a function that adds to releases_ cannot disturb
      // the entry being run.
      auto fn = std::move(releases_[i].fn);
      releases_.erase(releases_.begin() + std::ptrdiff_t(i));
      fn();
    } else {
      ++i;
    }
  }
}

void ScriptRunner::advanceDrags(double now) {
  for (std::size_t i = 0; i < drags_.size();) {
    const Drag& d = drags_[i];
    // The share of the drag that is done, at most 1. From x 100 to 300 in 2 seconds, half a second
    // after the start gives 0.25 and x 150. A duration of 0 counts as done at once, which also
    // avoids dividing by zero.
    const double f = d.duration <= 0 ? 1.0 : std::min(1.0, (now - d.start) / d.duration);
    const glm::vec2 p = d.from + (d.to - d.from) * float(f);
    // The last step lifts the finger at p instead of moving it there first. d refers into drags_
    // and must not be used after the erase.
    if (f >= 1.0 - 1e-9) {
      engine_.input().touchEnd(kDragFinger, p);
      drags_.erase(drags_.begin() + std::ptrdiff_t(i));
    } else {
      engine_.input().touchMove(kDragFinger, p);
      ++i;
    }
  }
}

// The order matters: due releases and drags come before new lines, so a key let go this frame can
// be pressed again by the next line. They also come before the finished_ test, because holds may
// outlast the last line and the final quit is itself a release.
void ScriptRunner::onInput() {
  if (!loaded_) return;
  const double now = engine_.time().realSinceStart();
  runDueReleases(now);
  advanceDrags(now);
  if (finished_) return;
  // A negative waitUntil_ means no wait is on. The script goes on in the first frame at or after
  // that time, with the same microsecond of tolerance.
  if (waitUntil_ >= 0) {
    if (now + 1e-6 < waitUntil_) return;
    waitUntil_ = -1;
  }
  // Commands that return Step::Next share one frame. next_ moves on before the command runs, so
  // each line runs once.
  while (next_ < script_.lines.size()) {
    const ScriptLine& line = script_.lines[next_++];
    Context ctx{engine_, line, 0, {}};
    // at() finds the command because load looked up every name and setCommand can add or replace
    // but not remove.
    const Step step = commands_.at(line.command).run(ctx);
    // Tested before the step, so a command that sets an error fails the run whatever step it
    // returns.
    if (!ctx.error.empty()) {
      fail(line, ctx.error);
      return;
    }
    if (step == Step::Wait) {
      // Counted from this frame's time: "wait 1.5" at 10 resumes at 11.5. Even "wait 0" gives up
      // the rest of the frame.
      waitUntil_ = now + ctx.waitSeconds;
      return;
    }
    if (step == Step::EndFrame) return;
  }
  finished_ = true;
  // Let what the last line started (a release, a drag) end before the run stops.
  if (releases_.empty() && drags_.empty()) engine_.requestQuit(0);
  else {
    // The quit is queued at the latest end among the pending work: with "axis NAME 1 for 2" as the
    // last line, run at 10, it is due at 12. It is added behind the other releases, so those due
    // at the same time run before it. releasesNextFrame_ needs no look, as the commands that fill
    // it end their frame and it has been emptied by the time this is reached.
    double last = now;
    for (const auto& r : releases_) last = std::max(last, r.due);
    for (const auto& d : drags_) last = std::max(last, d.start + d.duration);
    releases_.push_back({last, [this] { engine_.requestQuit(0); }});
  }
}

// Returns the first matching button that can be pressed now, or nullptr with ctx.error set. A null
// argText accepts a binding with any argument.
Pressable* ScriptRunner::findPressable(Context& ctx, int trigger, const std::string& operation,
                                       const std::string* argText) {
  // The trigger comes as an int because the header only forward-declares Pressable, and a nested
  // enum of an incomplete class cannot be named there.
  const auto t = Pressable::Trigger(trigger);
  std::vector<Pressable*> bound;
  std::vector<Pressable*> boundOtherArg;
  for (Pressable* p : engine_.runtime().findComponents<Pressable>(true)) {
    if (!p->isBoundTo(t, operation)) continue;
    if (argText && !p->isBoundTo(t, operation, *argText))
      boundOtherArg.push_back(p);
    else
      bound.push_back(p);
  }
  const std::string what = operation + (argText ? " " + *argText : std::string());
  if (bound.empty()) {
    // The operation exists but with other arguments, so the message lists those, which shows a
    // mistyped argument at once.
    if (!boundOtherArg.empty()) {
      std::string args;
      for (Pressable* p : boundOtherArg)
        for (const auto& b : p->bindings())
          if (b.trigger == t && b.operation.name == operation) args += (args.empty() ? "" : ", ") + operationArgText(b.arg);
      ctx.error = "no button is bound to " + what + " (buttons of " + operation + " take: " + args + ")";
    } else {
      ctx.error = "no button is bound to " + what;
    }
    return nullptr;
  }
  // One usable button is enough. When all are blocked, the message gives the reason of the first
  // one found.
  for (Pressable* p : bound)
    if (p->whyNotPressable().empty()) return p;
  ctx.error = "the button \"" + bound.front()->object().name() + "\" bound to " + what + " is " +
              bound.front()->whyNotPressable();
  return nullptr;
}

// Each entry holds a usage text, a check that load calls on every line using the command, and the
// action that onInput calls. The actions index args and dereference parsed values without testing
// them, relying on the check, so a change to a command's words must be made in both.
void ScriptRunner::addBuiltins() {
  setCommand("wait", {"wait SECONDS",
                      [](const ScriptLine& l) {
                        if (l.args.size() != 1) return std::string("usage: wait SECONDS");
                        return needNumbers(l, kSeconds, {0});
                      },
                      [](Context& c) {
                        c.waitSeconds = number(c.line, 0);
                        return Step::Wait;
                      }});

  setCommand("press", {"press Class.Operation [ARGUMENT]",
                       [](const ScriptLine& l) {
                         return l.args.size() == 1 || l.args.size() == 2
                                    ? std::string()
                                    : std::string("usage: press Class.Operation [ARGUMENT]");
                       },
                       [this](Context& c) {
                         // The optional second word narrows the search to a binding with that
                         // argument; without it the first usable button of the operation is
                         // tapped.
                         const std::string* arg = c.line.args.size() > 1 ? &c.line.args[1] : nullptr;
                         if (Pressable* p = findPressable(c, int(Pressable::Trigger::Click), c.line.args[0], arg)) p->fingerTap();
                         return Step::EndFrame;
                       }});

  setCommand("hold", {"hold Class.Operation VALUE for SECONDS",
                      [](const ScriptLine& l) {
                        if (l.args.size() != 4 || l.args[2] != "for")
                          return std::string("usage: hold Class.Operation VALUE for SECONDS");
                        // Only the seconds have to be a number. VALUE is matched as text against
                        // the button's binding.
                        return needNumbers(l, kSeconds, {3});
                      },
                      [this](Context& c) {
                        Pressable* p = findPressable(c, int(Pressable::Trigger::PointerDown), c.line.args[0], &c.line.args[1]);
                        if (!p) return Step::EndFrame;
                        p->fingerDown();
                        // The button may be gone before the hold ends, so the release keeps a Ref
                        // and lifts the finger only if get() still returns it.
                        Ref<Pressable> ref(p);
                        releases_.push_back({engine_.time().realSinceStart() + number(c.line, 3), [ref] {
                                               if (Pressable* q = ref.get()) q->fingerUp();
                                             }});
                        return Step::EndFrame;
                      }});

  setCommand("key", {"key NAME | key down NAME | key up NAME",
                     [](const ScriptLine& l) {
                       // With one word, "key down" is taken as a key called "down"; only with two
                       // words does it mean press and keep.
                       const bool upDown = l.args.size() == 2 && (l.args[0] == "down" || l.args[0] == "up");
                       if (l.args.size() != 1 && !upDown) return std::string("usage: key NAME | key down NAME | key up NAME");
                       if (!keyFromName(l.args.back())) return "unknown key \"" + l.args.back() + "\"";
                       return std::string();
                     },
                     [this](Context& c) {
                       const Key k = *keyFromName(c.line.args.back());
                       if (c.line.args.size() == 2) {
                         engine_.input().setKey(k, c.line.args[0] == "down");
                       } else {
                         engine_.input().setKey(k, true);
                         // The plain form holds the key for one frame: it is let go at the start
                         // of the next onInput. The due time of 0 is not looked at in this list.
                         // After "key down NAME" no release is queued, so the script has to send
                         // the "up" itself.
                         releasesNextFrame_.push_back({0, [this, k] { engine_.input().setKey(k, false); }});
                       }
                       return Step::EndFrame;
                     }});

  setCommand("axis", {"axis NAME VALUE [for SECONDS]",
                      [](const ScriptLine& l) {
                        if (l.args.size() == 2) return needNumbers(l, kValue, {1});
                        if (l.args.size() == 4 && l.args[2] == "for") {
                          // The value is checked before the seconds, so the leftmost bad word is
                          // the one reported.
                          const std::string value = needNumbers(l, kValue, {1});
                          return value.empty() ? needNumbers(l, kSeconds, {3}) : value;
                        }
                        return std::string("usage: axis NAME VALUE [for SECONDS]");
                      },
                      [this](Context& c) {
                        const std::string name = c.line.args[0];
                        engine_.input().holdAxis(name, float(number(c.line, 1)));
                        // Without "for" no release is queued and the axis stays held. The step is
                        // Next, so several axes can be set in the same frame.
                        if (c.line.args.size() == 4)
                          releases_.push_back({engine_.time().realSinceStart() + number(c.line, 3),
                                               [this, name] { engine_.input().releaseAxis(name); }});
                        return Step::Next;
                      }});

  setCommand("touch", {"touch X Y",
                       [](const ScriptLine& l) {
                         if (l.args.size() != 2) return std::string("usage: touch X Y");
                         return needNumbers(l, kValue, {0, 1});
                       },
                       [this](Context& c) {
                         const glm::vec2 p(float(number(c.line, 0)), float(number(c.line, 1)));
                         engine_.input().touchBegin(kDragFinger, p);
                         // The finger lifts where it came down, one frame later, which makes a
                         // tap.
                         releasesNextFrame_.push_back({0, [this, p] { engine_.input().touchEnd(kDragFinger, p); }});
                         return Step::EndFrame;
                       }});

  setCommand("drag", {"drag X Y to X Y in SECONDS",
                      [](const ScriptLine& l) {
                        if (l.args.size() != 7 || l.args[2] != "to" || l.args[5] != "in")
                          return std::string("usage: drag X Y to X Y in SECONDS");
                        // Words 2 and 5 are "to" and "in", so the points are words 0, 1, 3 and 4
                        // and the seconds word 6.
                        const std::string points = needNumbers(l, kValue, {0, 1, 3, 4});
                        return points.empty() ? needNumbers(l, kSeconds, {6}) : points;
                      },
                      [this](Context& c) {
                        const glm::vec2 from(float(number(c.line, 0)), float(number(c.line, 1)));
                        const glm::vec2 to(float(number(c.line, 3)), float(number(c.line, 4)));
                        engine_.input().touchBegin(kDragFinger, from);
                        // advanceDrags has already run this frame, so the first move comes in the
                        // next one, after the touch has begun.
                        drags_.push_back({from, to, engine_.time().realSinceStart(), number(c.line, 6)});
                        return Step::EndFrame;
                      }});

  setCommand("screenshot", {"screenshot FILE.png",
                            [](const ScriptLine& l) { return countIs(l, 1, "screenshot FILE.png"); },
                            [](Context& c) {
                              // Only a warning, so the same script can also be played in a run
                              // without a renderer.
                              Log::report(LogLevel::Warning,
                                          "screenshot " + c.line.args[0] + " not taken: this run draws nothing");
                              return Step::Next;
                            }});

  setCommand("clock", {"clock +26h | clock 2026-01-01T10:00:00",
                       [](const ScriptLine& l) {
                         if (l.args.size() != 1) return std::string("usage: clock +26h | clock 2026-01-01T10:00:00");
                         if (!parseClockMove(l.args[0]) && !parseIsoTime(l.args[0]))
                           return "not a clock move (+26h, -3d, 90m, 45s) of at most 100 years or a date from " +
                                  std::to_string(kFirstClockYear) + " to " + std::to_string(kLastClockYear) +
                                  ": \"" + l.args[0] + "\"";
                         return std::string();
                       },
                       [this](Context& c) {
                         // A relative move is tried first. If the word is not one, the check has
                         // made sure it is a date, so the dereference below holds.
                         if (auto move = parseClockMove(c.line.args[0])) {
                           // Whether a move stays within the allowed years depends on the clock at
                           // that moment, so this can only fail while the script runs, not in
                           // load.
                           if (!engine_.device().moveClock(*move))
                             c.error = "the clock would leave the years " + std::to_string(kFirstClockYear) + " to " +
                                       std::to_string(kLastClockYear);
                         } else
                           engine_.device().pinClock(*parseIsoTime(c.line.args[0]), engine_.time().realSinceStart());
                         return Step::Next;
                       }});

  setCommand("network", {"network on | network off",
                         [](const ScriptLine& l) {
                           return l.args.size() == 1 && (l.args[0] == "on" || l.args[0] == "off")
                                      ? std::string()
                                      : std::string("usage: network on | network off");
                         },
                         [this](Context& c) {
                           engine_.device().setNetworkSwitchedOn(c.line.args[0] == "on");
                           return Step::Next;
                         }});

  setCommand("quit", {"quit", [](const ScriptLine& l) { return countIs(l, 0, "quit"); },
                      [this](Context&) {
                        engine_.requestQuit(0);
                        // Skips the lines that follow. Unlike reaching the end of the script, this
                        // asks to quit at once and does not wait for holds or drags.
                        finished_ = true;
                        return Step::EndFrame;
                      }});
}

}  // namespace engine
