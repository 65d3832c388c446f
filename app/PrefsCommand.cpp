/*
 * Carries out one request on the stored settings and answers through the two streams and the exit
 * code. The request itself is judged before the store is opened, so a refused one leaves the files
 * alone. The code is 0 when done, 1 when the store or a missing key stood in the way, and 2 when
 * the request was wrong.
 */
#include "app/PrefsCommand.h"

#include <charconv>
#include <cstdint>
#include <csignal>
#include <cstdio>
#include <ostream>

#include "engine/core/PrintableText.h"
#include "engine/store/SettingsStore.h"

namespace app {
namespace {

// Relies on a value being either a 32-bit integer or a string: std::get would throw on a third
// type.
std::string valueText(const engine::SettingsValue& value) {
  if (const auto* number = std::get_if<std::int32_t>(&value)) return std::to_string(*number);
  return std::get<std::string>(value);
}

const char* typeName(const engine::SettingsValue& value) {
  return std::holds_alternative<std::int32_t>(value) ? "int" : "string";
}

}  // namespace

int runPrefs(const PrefsRequest& request, const std::string& dataDirectory, std::ostream& out, std::ostream& err) {
  // Past the file-size limit a write fails (and is told) instead of ending the process.
  std::signal(SIGXFSZ, SIG_IGN);
  using Action = PrefsRequest::Action;
  if (request.action == Action::Reset && !request.confirmed) {
    err << "prefs reset: this deletes every stored setting in " << dataDirectory << "; add --yes to go ahead\n";
    return 2;
  }
  std::int32_t number = 0;
  if (request.action == Action::Set && request.type == "int") {
    const std::string& v = request.value;
    // The whole text must be used up: "12x" stops at the x, and 2147483648 is out of range, so
    // both are refused.
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), number);
    if (v.empty() || ec != std::errc() || end != v.data() + v.size()) {
      err << "prefs set: \"" << v << "\" is not a 32-bit integer (-2147483648 to 2147483647)\n";
      return 2;
    }
  } else if (request.action == Action::Set && request.type != "string") {
    err << "prefs set: the type must be int or string, not \"" << request.type << "\"\n";
    return 2;
  }

  // Only a command that writes may set a damaged or foreign file aside; the command tells
  // of a failure itself, in one line.
  const bool readOnly = request.action == Action::List || request.action == Action::Get;
  engine::SettingsStore store(dataDirectory, {.readOnly = readOnly, .reportFailures = false});
  // Reads the store's error when called, so it must come after the failed save. Its result is the
  // exit code.
  const auto notSaved = [&] {
    err << "prefs: the change could not be saved to " << store.filePath() << " (" << store.lastSaveError() << ")\n";
    return 1;
  };
  // A store that cannot be read is no empty store: listing it would say "nothing" falsely.
  if (!store.loadError().empty() && (readOnly || request.action == Action::Delete)) {
    // Set and reset go on past an unreadable store, as neither needs the old contents. Delete
    // could not tell whether its key was there.
    err << "prefs: cannot read " << store.filePath() << " (" << store.loadError() << ")\n";
    return 1;
  }
  const auto missing = [&](const char* what) {
    err << "prefs " << what << ": there is no setting \"" << request.key << "\" in " << store.filePath() << "\n";
    return 1;
  };

  switch (request.action) {
    case Action::List:
      // Escaped because a tab or line break inside a key or text would break the one-line form.
      for (const auto& [key, value] : store.values())
        out << engine::escapeControls(key) << '\t' << typeName(value) << '\t' << engine::escapeControls(valueText(value)) << '\n';
      return 0;
    case Action::Get: {
      const engine::SettingsValue* value = store.find(request.key);
      if (!value) return missing("get");
      // Printed as stored, without the list's escaping, so a text with line breaks spans several
      // lines.
      out << valueText(*value) << '\n';
      return 0;
    }
    case Action::Set: {
      const bool saved =
          request.type == "int" ? store.setInt(request.key, number) : store.setString(request.key, request.value);
      return saved ? 0 : notSaved();
    }
    case Action::Delete:
      // Asked first, so that a missing key is not reported as a failed save.
      if (!store.hasKey(request.key)) return missing("delete");
      return store.deleteKey(request.key) ? 0 : notSaved();
    case Action::Reset: return store.deleteAll() ? 0 : notSaved();
  }
  return 2;
}

}  // namespace app
