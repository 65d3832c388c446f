#pragma once

#include <glm/vec2.hpp>

namespace engine {

class Canvas;
class Component;
class Graphic;
class PointerTarget;
class SceneRuntime;

// What a pointer at a pixel lands on: the topmost shown, enabled ray-target graphic
// under it, on the topmost canvas that blocks rays and has one there; and the pointer
// target that gets the press (see PointerTarget).
struct UiHit {
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
  Component* target = nullptr;  // the pointer target as a component
  PointerTarget* handler = nullptr;

  static UiHit at(const SceneRuntime& runtime, glm::vec2 pixel);
  // The nearest active pointer target at or above `graphic`'s object.
  static Component* targetFor(Graphic& graphic);
};

}  // namespace engine
