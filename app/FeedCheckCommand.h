#pragma once

#include <iosfwd>
#include <string>

namespace app {

// `stuntrider feedcheck FILE|URL`: reads a common feed or a menu-ad feed as the game
// would, for the publisher's ad-ops people, and prints every fault with its line, what
// applies, what keeps its start value and what the game does not read. Returns the exit
// code: 0 a clean feed, 1 a feed with faults, 2 one that cannot be read (named on `err`).
int runFeedCheck(const std::string& where, std::ostream& out, std::ostream& err);

}  // namespace app
