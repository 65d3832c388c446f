#pragma once

#include <iosfwd>
#include <string>

#include "app/PrefsRequest.h"

namespace app {

// `stuntrider [--data-dir DIR] prefs list | get KEY | set KEY int|string VALUE |
// delete KEY | reset --yes`: shows or changes the stored settings of the game in DIR, for
// players and testers. Returns the exit code: 0 done, 1 nothing there or not saved,
// 2 a mistake in the request (named on `err`).
int runPrefs(const PrefsRequest& request, const std::string& dataDirectory, std::ostream& out, std::ostream& err);

}  // namespace app
