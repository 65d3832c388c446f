/*
 * Steps a rotation position through a list and tells whether the entry it lands on has code 1.
 */
#include "game/ads/AdRotation.h"

namespace game {

std::optional<int> nextRotationPosition(int position, std::size_t listLength, const std::vector<int>& priority,
                                        std::size_t priorityEntry) {
  if (position == -1) return 0;
  if (priorityEntry >= priority.size()) return std::nullopt;
  if (priority[priorityEntry] == 1) return 0;
  if (listLength == 0) return position + 1;
  // With a list of 2, position 1 wraps to 0; long long keeps the addition from overflowing.
  return int((static_cast<long long>(position) + 1) % static_cast<long long>(listLength));
}

bool rotationSelectsNetwork(const std::vector<int>& list, int position) {
  return position >= 0 && std::size_t(position) < list.size() && list[std::size_t(position)] == 1;
}

}  // namespace game
