// The only file that includes CLI11: it is slow to compile.
#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>

#include "app/RunOptions.h"
#include "engine/net/Download.h"

namespace app {
namespace {

// A plain decimal number, finite and from `lo` to `hi`: NaN passes a range check (every
// comparison with it is false) and would hang the frame loop or lift the time limit.
CLI::Validator finiteNumber(double lo, double hi, const std::string& range) {
  // The bounds and the range text are captured by value because the validator outlives this call:
  // the option keeps it until the command line is parsed.
  return CLI::Validator(
      [lo, hi, range](std::string& text) -> std::string {
        double v = 0;
        // from_chars stops at the first character it cannot use and still reports success: "2.5s"
        // gives 2.5 with end on the s. Comparing end with the end of the text is what refuses it.
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v) || v < lo ||
            v > hi)
          return "\"" + text + "\" is not a number from " + range;
        return {};
      },
      "NUMBER " + range);
}

// A whole number in decimal digits that fits in 64 bits: no sign (-1 would wrap round), no
// leading zero (017 would be read as octal), no other base.
CLI::Validator seedNumber() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        std::uint64_t v = 0;
        // For an unsigned type from_chars takes no minus sign, so "-1" fails at once.
        // 18446744073709551616, one past the largest value, comes back as out of range.
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        // The length test lets a lone "0" through while "007" is refused.
        const bool leadingZero = text.size() > 1 && text.front() == '0';
        if (text.empty() || ec != std::errc() || end != text.data() + text.size() || leadingZero)
          return "\"" + text + "\" is not a whole number from 0 to 18446744073709551615 in decimal digits";
        return {};
      },
      "0..2^64-1");
}

// An empty folder name would quietly mean the real data directory.
const CLI::Validator kNotEmpty(
    [](std::string& text) { return text.empty() ? std::string("an empty folder name is no folder") : std::string(); },
    "DIR");

// The longest run --seconds may ask for (about 11 days of game time).
constexpr double kMaxRunSeconds = 1e6;

}  // namespace

// Returns the base without its trailing slashes, so that a path can be added after a single one,
// or nothing when the text is no usable address. A base ending in "feeds//" comes back ending in
// "feeds".
std::optional<std::string> feedBaseFrom(std::string text) {
  if (!engine::isWebAddress(text) && !engine::isLocalFileAddress(text)) return std::nullopt;
  while (text.ends_with('/') && !text.ends_with("://")) text.pop_back();
  if (text.ends_with("://")) return std::nullopt;
  return text;
}

// Returns nothing when the run should go on with `o`, else the exit code to end with. The options
// are bound to the fields of `o`, so parsing writes them directly, and after a failed parse some
// may already be set.
std::optional<int> parseCommandLine(int argc, char** argv, RunOptions& o) {
  CLI::App cli{"Stunt Rider: stunt driving on motorbikes and cars.", "stuntrider"};
  cli.add_flag("--headless", o.headless, "Run without a window, on a virtual clock with a fixed frame time");
  cli.add_option("--render", o.render,
                 "How to draw: window, offscreen (no display needed; screenshots work) or none "
                 "(default: a window when there is a display, else none)")
      ->check(CLI::IsMember({"window", "offscreen", "none"}));
  cli.add_option("--script", o.script, "Play this script (see docs/SCRIPTS.md); the run ends with it")
      ->check(CLI::ExistingFile);
  cli.add_option("--events", o.events, "Write the event log (JSON lines) to this file, or - for standard output");
  cli.add_option("--data-dir", o.dataDir, "Keep the game's stored settings in this directory")->check(kNotEmpty);
  cli.add_option("--seed", o.seed, "Seed of the random source (headless runs default to 0)")->check(seedNumber());
  cli.add_option("--clock", o.clock, "The device clock at start, ISO-8601 (2026-01-01T10:00:00, local unless Z/+hh:mm)");
  cli.add_option("--seconds", o.seconds, "Stop after this many seconds of game time")
      ->check(finiteNumber(0, kMaxRunSeconds, "0 to 1000000"));
  // One argument per --ads, so a setting of several words must be quoted: unquoted, "fill" and "0"
  // would be taken as stray arguments. TakeAll keeps the settings of repeated options, in the
  // order given.
  cli.add_option("--ads", o.ads,
                 "How the test ad network answers this run, in the words of the script's ads lines "
                 "(\"rewarded fill 0\", \"interstitial load 2.0\"); may be given more than once")
      ->expected(1)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  cli.add_option("--frame-time", o.frameTime, "Seconds of virtual real time per headless frame (default 1/60)")
      ->check(finiteNumber(0.001, 0.25, "0.001 to 0.25"));
  cli.add_option("--feed-base", o.feedBase,
                 "Take the remote feeds from under this address instead of the publisher's: URL/allcomman.xml and "
                 "URL/PromotionXmls/<Category>.xml (http, https or file)")
      ->check([](const std::string& text) {
        return feedBaseFrom(text) ? std::string() : "not an http, https or file address: \"" + text + "\"";
      });

  // Bound to the subcommand by reference, so it must live until the parse is over. It reaches `o`
  // only when feedcheck was really given.
  std::string feedSource;
  auto* feedCheck = cli.add_subcommand(
      "feedcheck", "Check a common feed or a menu-ad feed as the game reads it: every fault with its line, what "
                   "applies and what keeps its start value (exit code 0 clean, 1 faults, 2 cannot be read)");
  feedCheck->add_option("FILE|URL", feedSource, "The feed: a file, or an http, https or file address")->required();

  // The pointer is kept because the options below name it in needs() and excludes(): --bot without
  // --level, for instance, is a parse error.
  auto* level = cli.add_option("--level", o.level,
                               "Start straight in this level (1 to 15), as the level selection would, instead of the menu");
  cli.add_option("--vehicle", o.vehicle,
                 "With --level: ride this showroom vehicle (its name in content/vehicles.json; default: the "
                 "showroom's current one)")
      ->needs(level);
  cli.add_option("--course", o.course,
                 "With --level: play this course of content/courses (its file name without .json) in place of the "
                 "level's own")
      ->needs(level);
  cli.add_flag("--bot", o.bot,
               "With --level: the bot rider rides the course along its line (on the course's own vehicle unless "
               "--vehicle names one); the run ends after its summary")
      ->needs(level);
  auto* record = cli.add_option("--record", o.record,
                                "With --level: record the vehicle's controls in every physics step to FILE, to be "
                                "played back with --replay")
                     ->needs(level);
  // Excluding --level also shuts out --vehicle, --course and --bot: each of them needs --level, so
  // beside --replay they fail one way or the other.
  cli.add_option("--replay", o.replay,
                 "Play a run recorded with --record back: its level, vehicle, seed and frame time, headless; exit code "
                 "0 when it ends as recorded, 1 when not, 2 when the course or the tuning changed since")
      ->excludes(level)
      ->excludes(record);

  // The get, set and delete subcommands write to the same key field. They cannot overwrite one
  // another because at most one of them is accepted in a run.
  PrefsRequest prefs;
  auto* prefsCommand = cli.add_subcommand("prefs", "Show or change the game's stored settings (those of --data-dir)");
  // Zero is allowed so that a bare `prefs` gets past the parser and meets the message below, which
  // names the choices.
  prefsCommand->require_subcommand(0, 1);
  prefsCommand->add_subcommand("list", "Print every stored setting, one a line: key, type, value (tabs between)");
  auto* get = prefsCommand->add_subcommand("get", "Print the value of one setting alone");
  get->add_option("KEY", prefs.key, "The setting's key")->required();
  auto* set = prefsCommand->add_subcommand(
      "set", "Store a value under a key, as an int or a string (put -- before a text that starts with -)");
  set->add_option("KEY", prefs.key, "The setting's key")->required();
  set->add_option("TYPE", prefs.type, "int or string")->required()->check(CLI::IsMember({"int", "string"}));
  set->add_option("VALUE", prefs.value, "The value")->required();
  auto* remove = prefsCommand->add_subcommand("delete", "Delete one setting");
  remove->add_option("KEY", prefs.key, "The setting's key")->required();
  auto* reset = prefsCommand->add_subcommand("reset", "Delete every stored setting");
  reset->add_flag("--yes", prefs.confirmed, "Confirm: without it nothing is deleted");

  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // The parser throws for --help as well as for mistakes. exit() prints the fitting text and
    // returns 0 for help; its various error codes are folded into 2, the code for a wrong command
    // line.
    return cli.exit(e) == 0 ? 0 : 2;
  }
  // The dereference cannot fail: the option's check ran the same function on the same text, and a
  // refused address has already ended in the catch above.
  if (!o.feedBase.empty()) o.feedBase = *feedBaseFrom(o.feedBase);
  if (feedCheck->parsed()) o.feedCheck = feedSource;
  if (prefsCommand->parsed() && prefsCommand->get_subcommands().empty()) {
    std::fprintf(stderr, "stuntrider prefs: say what to do: list, get, set, delete or reset (see prefs --help)\n");
    return 2;
  }
  if (prefsCommand->parsed()) {
    using Action = PrefsRequest::Action;
    // `list` needs no pointer of its own. A bare `prefs` has returned by now, so when none of the
    // four others was parsed, it must have been `list`.
    prefs.action = get->parsed() ? Action::Get
                 : set->parsed() ? Action::Set
                 : remove->parsed() ? Action::Delete
                 : reset->parsed() ? Action::Reset
                 : Action::List;
    o.prefs = prefs;
  }
  return std::nullopt;
}

}  // namespace app
