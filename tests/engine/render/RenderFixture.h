#pragma once

#include <glm/vec3.hpp>
#include <utility>
#include <vector>
#include <glm/vec4.hpp>

#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Primitive.h"
#include "engine/render/RenderModule.h"
#include "tests/support/EngineFixture.h"

namespace engine {
class SceneObject;
}

namespace render_tests {

// An engine that draws into a small offscreen surface, with helpers to build a scene and
// look at the pixels of the next frame. Skips the test when no OpenGL context can be
// made on this machine at all.
class RenderFixture : public testing_support::EngineFixture {
 protected:
  static constexpr int kWidth = 320, kHeight = 180;

  void SetUp() override;

  // Presses `key` in the next frame's input phase and lets it go in the one after.
  void tapKey(engine::Key key);
  // Draws one frame and returns its picture.
  engine::Image renderFrame();
  // A camera at `position` looking at `target`.
  engine::SceneObject& camera(glm::vec3 position, glm::vec3 target);
  engine::SceneObject& mesh(engine::Primitive shape, glm::vec3 position, glm::vec3 scale, engine::Material material);
  // A sun shining along `direction`.
  engine::SceneObject& sun(glm::vec3 direction, float intensity);

  engine::RenderModule* module = nullptr;

 private:
  // Sets keys in the input phase, as a device would.
  class KeyTaps : public engine::EngineModule {
   public:
    explicit KeyTaps(engine::Input& input) : input_(input) {}
    std::vector<std::pair<engine::Key, bool>> next;
    void onInput() override;

   private:
    engine::Input& input_;
    std::vector<engine::Key> release_;
  };
  KeyTaps* taps_ = nullptr;
};

// The brightness of a pixel, 0..255 (the mean of its colours).
float brightness(glm::u8vec4 p);

}  // namespace render_tests
