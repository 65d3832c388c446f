/*
 * Maps the catalogue's typed keys onto the settings store's integer and string calls, asking for
 * the store on each call and caching nothing here.
 */
#include "game/common/PersistedKeys.h"

#include "engine/store/SettingsStore.h"

namespace game {

int readStored(const IntKey& key) { return readStored(key, key.whenMissing); }
int readStored(const IntKey& key, int whenMissing) { return engine::settings().getInt(key.name, whenMissing); }

std::string readStored(const StringKey& key) { return readStored(key, key.whenMissing); }
std::string readStored(const StringKey& key, std::string_view whenMissing) {
  return engine::settings().getString(key.name, whenMissing);
}

int readStored(const NumberedIntKey& key, int number) {
  // Number 7 of keys::Sportbike reads "Sportbike_7", or 0 when that is missing.
  return engine::settings().getInt(key.nameFor(number), key.whenMissing);
}

void writeStored(const IntKey& key, int value) { engine::settings().setInt(key.name, value); }
void writeStored(const StringKey& key, std::string_view value) { engine::settings().setString(key.name, value); }
void writeStored(const NumberedIntKey& key, int number, int value) {
  engine::settings().setInt(key.nameFor(number), value);
}

// Uses the store's own raise, since a read followed by a write could lose a count when two games
// run at once.
int raiseStored(const IntKey& key) { return engine::settings().raiseInt(key.name, key.whenMissing); }

bool isStored(std::string_view name) { return engine::settings().hasKey(name); }

}  // namespace game
