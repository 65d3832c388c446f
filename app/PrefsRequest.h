#pragma once

#include <string>

namespace app {

// What `stuntrider prefs ...` was asked to do with the stored settings.
struct PrefsRequest {
  enum class Action { List, Get, Set, Delete, Reset };
  Action action = Action::List;
  std::string key;
  std::string type;  // "int" or "string", for set
  std::string value;
  bool confirmed = false;  // reset --yes
};

}  // namespace app
