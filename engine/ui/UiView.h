#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Camera;
struct RectFrame;

// How a root canvas's frame meets the screen. A screen canvas is drawn over the picture:
// its frame's origin is the middle of the screen, one UI unit `scale` pixels. A canvas
// with a camera stands in the 3D world where its object is, seen through that camera.
// Screen positions are pixels from the top-left corner, as touches are.
class UiView {
 public:
  static UiView screen(glm::vec2 screenPixels, float scale);
  static UiView throughCamera(const Camera& camera, const glm::mat4& canvasToWorld, glm::vec2 screenPixels);

  // The pixel a point of the canvas frame is seen at; false when it is behind the camera.
  bool toPixels(const glm::vec3& canvasPoint, glm::vec2& pixel) const;
  // The local point of a rectangle (its frame given by `toCanvas`) under a pixel; false
  // when the line of sight runs along the rectangle's plane or meets it behind the camera.
  bool pixelToLocal(glm::vec2 pixel, const glm::mat4& toCanvas, glm::vec2& local) const;
  // The smallest upright rectangle of pixels holding a rectangle's corners; false when a
  // corner is behind the camera.
  bool pixelBounds(const RectFrame& frame, glm::vec2& min, glm::vec2& max) const;

  glm::vec2 screenPixels() const { return pixels_; }
  const Camera* camera() const { return camera_; }
  float scale() const { return scale_; }

 private:
  glm::vec2 pixels_{1280.f, 720.f};
  float scale_ = 1.f;
  const Camera* camera_ = nullptr;
  glm::mat4 canvasToClip_{1.f};  // with a camera
};

}  // namespace engine
