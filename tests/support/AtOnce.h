#pragma once

#include <functional>
#include <vector>

namespace testing_support {

// Runs `body` in `count` child processes that all start at the same moment (each waits
// until every one has been made), and gives their exit codes (minus the signal of one
// that was killed), in the order they were made.
std::vector<int> runAtOnce(int count, const std::function<int()>& body);

}  // namespace testing_support
