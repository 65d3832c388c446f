/*
 * Finds the mesh renderer once, then sets the offset anew each frame from the total time, so no
 * rounding error builds up; without a renderer it does nothing.
 */
#include "game/level/MaterialOffsetChange.h"

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace game {

void MaterialOffsetChange::onFirstRun() { renderer_ = object().get<engine::MeshRenderer>(); }

void MaterialOffsetChange::onFrame() {
  if (!renderer_) return;
  const float scrolled = float(engine::time().sinceStart()) * scrollSpeed;
  glm::vec2 offset(0.f);
  // With both axes set, x wins and y stays 0.
  if (Xaxis)
    offset.x = scrolled;
  else if (Yaxis)
    offset.y = DownToTop ? -scrolled : scrolled;
  renderer_->material().setTextureOffset(engine::Material::kMainTexture, offset);
}

}  // namespace game
