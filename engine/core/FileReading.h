#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Result.h"

namespace engine {

// Reads the whole of a regular file of at most `maxBytes`. Anything else at the path is an
// error value saying what it is ("is a directory, not a file", "is a FIFO, not a file",
// "is a device, not a file"), as is a file larger than the cap or one that cannot be read
// (with the system's reason). Opening never waits: a FIFO with no writer is refused at once.
// The error text does not repeat the path; callers put it in front.
Result<std::string> readRegularFile(const std::string& path, std::size_t maxBytes);

// What stands at `path` when it is neither a regular file nor missing ("a directory",
// "a FIFO", "a device", "a socket", "not a regular file"); empty otherwise. Follows links.
std::string notARegularFile(const std::string& path);

}  // namespace engine
