#include "game/menus/DisplayModel.h"

#include <algorithm>
#include <vector>

#include <glm/common.hpp>
#include <glm/mat4x4.hpp>

#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateLibrary.h"

namespace game {
namespace {

struct Bounds {
  glm::vec3 lo{1e9f};
  glm::vec3 hi{-1e9f};
  bool empty() const { return lo.x > hi.x; }
};

// Where the meshes under `root` are in the world: every shape fits the unit box at its pose.
Bounds meshBounds(const engine::SceneObject& root) {
  Bounds b;
  std::vector<engine::MeshRenderer*> meshes;
  root.getAllInChildren(meshes);
  for (const engine::MeshRenderer* mesh : meshes) {
    const glm::mat4 m = mesh->transform().worldMatrix();
    for (int corner = 0; corner < 8; ++corner) {
      const glm::vec4 p = m * glm::vec4(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f, 1.f);
      b.lo = glm::min(b.lo, glm::vec3(p));
      b.hi = glm::max(b.hi, glm::vec3(p));
    }
  }
  return b;
}

}  // namespace

void DisplayModel::onShown() {
  if (made_) return;
  made_ = true;
  auto model = engine::templates().create(templatePath, transform().position(), transform().rotation(), &object());
  if (!model) return;  // reported by the library; the podium stays empty
  engine::SceneObject& root = **model;
  std::vector<engine::Component*> parts;
  root.getAllInChildren(parts, true);
  for (engine::Component* part : parts)
    if (!dynamic_cast<engine::MeshRenderer*>(part) && !dynamic_cast<engine::Light*>(part)) part->setEnabled(false);

  // Every vehicle stands on the podium, a big one shrunk to fit it, its wheels on the top.
  const Bounds b = meshBounds(root);
  if (b.empty()) return;
  const glm::vec3 size = b.hi - b.lo;
  const float scale = std::min(1.f, kLongest / std::max({size.x, size.z, 1e-3f}));
  const glm::vec3 origin = root.transform().position();
  const glm::vec3 lo = origin + scale * (b.lo - origin), hi = origin + scale * (b.hi - origin);
  const glm::vec3 stand = transform().position();
  root.transform().setLocalScale(glm::vec3(scale));
  root.transform().setPosition(origin + glm::vec3(stand.x - (lo.x + hi.x) / 2.f, stand.y - lo.y, stand.z - (lo.z + hi.z) / 2.f));
}

}  // namespace game
