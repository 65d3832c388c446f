/*
 * Answers every read from a map in memory and carries each change on to the SQLite file. A change
 * first alters the map and marks its key in `unsaved_`, or sets `removeAllUnsaved_`; `save()` then
 * sends all that is marked as one transaction. The marks go only when that succeeds, so a failed
 * save is retried whole by the next one. `raiseInt` works the other way round: the file does the
 * counting and the map takes over the result.
 */
#include "engine/store/SettingsStore.h"

#include <limits>

#include "engine/core/EventLog.h"
#include "engine/core/EventNames.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsFile.h"

namespace engine {

SettingsStore::SettingsStore(const std::string& directory, Options options)
    : file_(std::make_unique<SettingsFile>(
          (directory.empty() ? std::string(".") : directory) + "/" + std::string(kFileName),
          options.readOnly ? SettingsFile::Access::ReadOnly : SettingsFile::Access::ReadWrite)),
      options_(options) {
  auto loaded = file_->load();
  if (loaded) {
    values_ = std::move(loaded.value());
  } else {
    loadError_ = loaded.error();
    if (options.reportFailures)
      Log::report(LogLevel::Error, "settings store: cannot read " + file_->path() + " (" + loaded.error() +
                                     "); starting without stored values");
  }
}

SettingsStore::SettingsStore() = default;

SettingsStore::~SettingsStore() {
  // One last try; a failure is reported by save() unless this outage already was.
  if (!allSaved()) save();
  // Keeps `current()` from pointing at a destroyed store; another store installed since then stays
  // installed.
  if (current_ == this) current_ = nullptr;
}

const std::string& SettingsStore::filePath() const {
  // A reference is returned, so the empty path has to outlive the call.
  static const std::string none;
  return file_ ? file_->path() : none;
}

const SettingsValue* SettingsStore::find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

bool SettingsStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

int SettingsStore::getInt(std::string_view key, int fallback) const {
  const SettingsValue* v = find(key);
  // No conversion between types: a key holding the text "42" gives the fallback.
  const auto* number = v ? std::get_if<std::int32_t>(v) : nullptr;
  return number ? *number : fallback;
}

std::string SettingsStore::getString(std::string_view key, std::string_view fallback) const {
  const SettingsValue* v = find(key);
  const auto* text = v ? std::get_if<std::string>(v) : nullptr;
  return text ? *text : std::string(fallback);
}

bool SettingsStore::setInt(std::string_view key, int value) {
  emitEvent(ev::StoreWrite, {{"key", key}, {"value", value}});
  return write(key, std::int32_t(value));
}

bool SettingsStore::setString(std::string_view key, std::string_view value) {
  emitEvent(ev::StoreWrite, {{"key", key}, {"value", value}});
  return write(key, std::string(value));
}

bool SettingsStore::write(std::string_view key, SettingsValue value) {
  if (auto it = values_.find(key); it != values_.end())
    it->second = std::move(value);
  else
    values_.emplace(std::string(key), std::move(value));
  unsaved_.emplace(key);
  return save();
}

bool SettingsStore::deleteKey(std::string_view key) {
  if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
  // Marked even when the map lacks the key, since the file may still hold it, for instance after a
  // failed load.
  unsaved_.emplace(key);
  return save();
}

bool SettingsStore::deleteAll() {
  values_.clear();
  // Removing everything covers the changes still waiting; keys written later are marked anew, and
  // `apply` writes them after the removal.
  unsaved_.clear();
  removeAllUnsaved_ = true;
  return save();
}

int SettingsStore::raiseInt(std::string_view key, int fallback) {
  // Changes waiting in memory go first, so the file's count is the one to raise.
  if (file_ && (allSaved() || save())) {
    if (auto raised = file_->add(std::string(key), 1, fallback)) {
      // The file's count wins: with 5 here and 7 in the file, both end at 8. No mark is needed, as
      // the file already has it.
      values_.insert_or_assign(std::string(key), raised.value());
      emitEvent(ev::StoreWrite, {{"key", key}, {"value", int(raised.value())}});
      return raised.value();
    }
  }
  const int now = getInt(key, fallback);
  // Stops at the maximum, where adding one would overflow.
  const int raised = now < std::numeric_limits<std::int32_t>::max() ? now + 1 : now;
  setInt(key, raised);
  return raised;
}

bool SettingsStore::save() {
  if (!file_) {
    // With no file there is nothing to wait for; clearing keeps `allSaved()` true.
    unsaved_.clear();
    removeAllUnsaved_ = false;
    return true;
  }
  std::vector<SettingsFile::Change> changes;
  changes.reserve(unsaved_.size());
  for (const std::string& key : unsaved_) {
    // The value is looked up now, not when it was marked: a key set to 1, then 2, then deleted
    // during an outage goes out as one removal.
    const SettingsValue* v = find(key);
    changes.push_back({key, v ? std::optional<SettingsValue>(*v) : std::nullopt});
  }
  if (auto saved = file_->apply(changes, removeAllUnsaved_); !saved) {
    lastSaveError_ = saved.error();
    if (!failing_ && options_.reportFailures)
      Log::report(LogLevel::Error, "settings store: cannot save to " + file_->path() + " (" + saved.error() +
                                       "); the game goes on with the values in memory");
    failing_ = true;
    return false;
  }
  unsaved_.clear();
  removeAllUnsaved_ = false;
  lastSaveError_.clear();
  if (failing_) {
    Log::report(LogLevel::Info, "settings store: saving to " + file_->path() +
                                    " works again; every value kept in memory is saved");
    failing_ = false;
  }
  return true;
}

}  // namespace engine
