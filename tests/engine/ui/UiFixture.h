#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/module/EngineModule.h"
#include "engine/render/UiCanvas.h"
#include "engine/ui/RectLayout.h"
#include "tests/support/EngineFixture.h"

namespace engine {
class Button;
class ScriptRunner;
class SceneObject;
class UiEvents;
class UiImage;
}  // namespace engine

namespace ui_tests {

using Placement = engine::RectLayout::Placement;

// An engine with the UI's pointer events (after a script runner, as in the game), a
// screen of a chosen size, fingers that come down, move and lift in the input phase as
// a device's would, and helpers that build canvases and their parts.
class UiFixture : public testing_support::EngineFixture {
 protected:
  UiFixture();

  void setScreen(int width, int height);

  // A screen canvas with a scaler (matching the height unless told) and a ray blocker.
  engine::SceneObject& canvas(const std::string& name, int sortOrder = 0, float match = 1.f);
  // An object with a rect layout placed so.
  engine::SceneObject& box(const std::string& name, engine::SceneObject& parent, const Placement& placement);
  engine::UiImage& image(const std::string& name, engine::SceneObject& parent, const Placement& placement,
                         glm::vec4 color = glm::vec4(1.f));
  engine::Button& button(const std::string& name, engine::SceneObject& parent, const Placement& placement);

  // Each runs one frame with the finger doing that in its input phase.
  void tap(glm::vec2 pixel);  // down and up within the frame
  void down(int finger, glm::vec2 pixel);
  void move(int finger, glm::vec2 pixel);
  void up(int finger, glm::vec2 pixel);
  // Runs one frame with `act` done to the input in its input phase, before the pointer
  // events run (as a device's events are).
  void withInput(std::function<void(engine::Input&)> act);

  engine::ScriptRunner* runner = nullptr;
  engine::UiEvents* ui = nullptr;

 private:
  class Devices : public engine::EngineModule {
   public:
    explicit Devices(engine::Input& input) : input_(input) {}
    std::vector<std::function<void(engine::Input&)>> next;
    void onInput() override;

   private:
    engine::Input& input_;
  };
  Devices* devices_ = nullptr;
};

// A UI pass that keeps the quads it is given.
class QuadRecorder : public engine::UiCanvas {
 public:
  std::vector<engine::UiQuad> quads;
  void drawQuad(const engine::UiQuad& quad) override { quads.push_back(quad); }
  glm::vec2 pixelSize() const override { return kReferenceSize; }
};

}  // namespace ui_tests
