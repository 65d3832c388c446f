/*
 * Turns a one-shot flag, polled each frame, into a grid of template copies under a new root, and
 * hands their bodies to the linked setup.
 */
#include "game/level/CreateWall.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/level/Wallsetup.h"

namespace game {

void CreateWall::onFrame() {
  if (!Createwallnow) return;
  // Cleared before building, so one request is one attempt even when build() stops early.
  Createwallnow = false;
  build();
}

void CreateWall::build() {
  engine::SceneObject& wall = runtime().create("Wall");
  if (_wallsetupref) _wallsetupref->Allbricks.clear();
  for (int r = 0; r < Rows; ++r)
    for (int c = 0; c < Columns; ++c) {
      auto made = engine::templates().create(Wallobj, &wall);
      if (!made) return;  // the library has reported the missing template; one line is enough
      engine::SceneObject& brick = *made.value();
      const glm::vec3 scale = brick.transform().localScale();
      // With a brick scale of (2, 1, 1), row 3 and column 4 land at (6, 4, 0).
      brick.transform().setPosition({scale.x * float(r), scale.y * float(c), 0.f});
      if (_wallsetupref)
        if (auto* body = brick.get<engine::RigidBody>()) _wallsetupref->Allbricks.emplace_back(body);
    }
}

}  // namespace game
