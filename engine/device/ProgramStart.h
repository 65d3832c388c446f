#pragma once

#include <string>
#include <vector>

namespace engine {

// Starts a program of the desktop (the address handler, the notifier) with these
// arguments, directly, never through a shell: each argument reaches it as it stands. The
// program is looked up on PATH; its standard input and output are /dev/null (so it
// never writes into an event log on standard output). It is not waited for in the
// frame: a thread of its own reaps it. False when it could not be started.
bool startProgram(const std::vector<std::string>& arguments);

}  // namespace engine
