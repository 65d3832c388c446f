#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace game {

// The stepping rule of the three ad rotation positions. A position of -1 (not set up)
// becomes 0 without reading the priority list; otherwise a priority flag of 1 keeps the
// first entry (0), and any other flag moves to the next entry, round the list (with an empty
// list, just the next number). Nothing when the priority list has no entry `priorityEntry`:
// the caller then keeps its position.
std::optional<int> nextRotationPosition(int position, std::size_t listLength, const std::vector<int>& priority,
                                        std::size_t priorityEntry);

// Whether the rotation entry at `position` is the game's ad network (code 1). A position
// outside the list selects nothing, which is not 1.
bool rotationSelectsNetwork(const std::vector<int>& list, int position);

}  // namespace game
