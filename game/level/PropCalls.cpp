/*
 * Holds the one table of prop calls, made on first use.
 */
#include "game/level/PropCalls.h"

namespace game {

PropCalls& PropCalls::installed() {
  static PropCalls calls;
  return calls;
}

}  // namespace game
