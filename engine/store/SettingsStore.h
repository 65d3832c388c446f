#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Installed.h"
#include "engine/store/SettingsValue.h"

namespace engine {

class SettingsFile;

// The persisted settings store: 32-bit integers and texts by key, kept on the device
// between launches in "settings.db" of the data directory.
//
// Reads come from memory: a missing key, or a key holding the other type, gives the
// reader's default, and a read never creates a key. Writes take effect at once and go
// through to the file before they return, so nothing written is lost when the process
// is killed right after. The file and its folder are made by the first write.
//
// Faults never stop the game: a damaged file is moved aside and the store starts empty;
// when the file cannot be written (read-only or full disk) the fault is reported once,
// the values stay in memory, and the next write that gets through saves them all.
class SettingsStore {
 public:
  static constexpr std::string_view kFileName = "settings.db";

  struct Options {
    // ReadOnly: for commands that only look (`prefs get`, `prefs list`): a damaged or
    // foreign file is left where it is, and writes are refused.
    bool readOnly = false;
    // Whether a failed read at opening and a failed save are reported to the log; a command
    // that tells its user itself turns this off and asks `loadError` and `lastSaveError`.
    bool reportFailures = true;
  };

  // Opens the store in `directory`, reading what an earlier run left there.
  explicit SettingsStore(const std::string& directory) : SettingsStore(directory, Options{}) {}
  SettingsStore(const std::string& directory, Options options);
  // A store kept in memory only, gone with the process: what the engine installs until
  // the app installs the file's, so tests and tools that need no file still read and write.
  SettingsStore();
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  bool hasKey(std::string_view key) const;
  int getInt(std::string_view key, int fallback = 0) const;
  std::string getString(std::string_view key, std::string_view fallback = {}) const;
  // The value under `key`, whatever its type; null when missing.
  const SettingsValue* find(std::string_view key) const;
  const SettingsValues& values() const { return values_; }

  // Each returns whether the change has reached the file too (in memory it always has).
  // Writing replaces the key's value and type. Every write is logged as `store.write`.
  bool setInt(std::string_view key, int value);
  bool setString(std::string_view key, std::string_view value);
  bool deleteKey(std::string_view key);
  bool deleteAll();
  // Raises the integer under `key` by one in the file itself, so that games started at
  // once on one data directory each count (a value read at start and written back would
  // lose all but one); a missing key, or one holding a text, counts from `fallback`. When
  // the file cannot be written the count is raised in memory like any write. Gives the
  // new value; logged as `store.write`. Saturates at the 32-bit limit.
  int raiseInt(std::string_view key, int fallback = 0);

  // Saves the changes kept in memory while the file could not be written (before the game
  // leaves); true when the file now holds everything that is in memory.
  bool flush() { return allSaved() || save(); }
  // Whether the file holds everything that is in memory (always, for a store in memory).
  bool allSaved() const { return unsaved_.empty() && !removeAllUnsaved_; }
  bool inMemory() const { return !file_; }
  // Empty for a store in memory.
  const std::string& filePath() const;
  // Why the stored values could not be read at opening (empty when they were, or when there
  // was no file yet); the store then starts without them.
  const std::string& loadError() const { return loadError_; }
  // Why the last save failed (empty once one gets through).
  const std::string& lastSaveError() const { return lastSaveError_; }

  static SettingsStore* current() { return current_; }
  static void install(SettingsStore* store) { current_ = store; }

 private:
  bool write(std::string_view key, SettingsValue value);
  bool save();

  std::unique_ptr<SettingsFile> file_;
  SettingsValues values_;
  // Keys changed in memory whose change has not reached the file yet.
  std::set<std::string, std::less<>> unsaved_;
  bool removeAllUnsaved_ = false;
  bool failing_ = false;  // the last attempt to save failed (reported once per outage)
  Options options_;
  std::string loadError_;
  std::string lastSaveError_;
  static inline SettingsStore* current_ = nullptr;
};

inline SettingsStore& settings() { return installed(SettingsStore::current(), "the settings store (engine::settings())"); }

}  // namespace engine
