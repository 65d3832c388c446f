#include "game/menus/DisplayModel.h"

#include <vector>

#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateLibrary.h"

namespace game {

void DisplayModel::onShown() {
  if (made_) return;
  made_ = true;
  auto model = engine::templates().create(templatePath, transform().position(), transform().rotation(), &object());
  if (!model) return;  // reported by the library; the podium stays empty
  std::vector<engine::Component*> parts;
  (*model)->getAllInChildren(parts, true);
  for (engine::Component* part : parts)
    if (!dynamic_cast<engine::MeshRenderer*>(part) && !dynamic_cast<engine::Light*>(part)) part->setEnabled(false);
}

}  // namespace game
