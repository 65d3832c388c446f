/*
 * Picks the first active Environment, else one shared default.
 */
#include "engine/render/Environment.h"

#include "engine/scene/SceneRuntime.h"

namespace engine {

const Environment& Environment::of(const SceneRuntime& runtime) {
  // Static, so the returned reference stays valid after the call.
  static const Environment defaults;
  for (Environment* e : runtime.findComponents<Environment>())
    if (e->isActive()) return *e;
  return defaults;
}

}  // namespace engine
