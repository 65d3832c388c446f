#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

// A start point for the rider on foot: when created it remembers itself and moves by a
// random whole number of metres from -10 to 9 along the world x and z axes. Its
// player-making operation makes nothing (nothing calls it); it only checks its start point.
class Instantiateplayer : public engine::Component {
 public:
  static inline engine::Ref<engine::SceneObject> myTrans;

  // Logs "No Trans for Char." when there is no start point.
  void Createplayernow();

  void onCreated() override;

 private:
  glm::vec3 pos{0.f};
};

}  // namespace game
