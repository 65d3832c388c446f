/*
 * Maps points between a canvas's frame and screen pixels, in both directions. The two factories
 * choose the mode: with no camera stored, the mapping is a shift, a scale and a y flip; with one,
 * it goes through a matrix combined once at creation, so a camera that moves later needs a new
 * view. toPixels carries a point forwards, pixelBounds runs it over four corners, and pixelToLocal
 * goes back by cutting a line of sight with the rectangle's plane.
 */
#include "engine/ui/UiView.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "engine/render/Camera.h"
#include "engine/ui/RectFrame.h"

namespace engine {
namespace {
constexpr float kParallel = 1e-6f;  // a line of sight this close to a plane's direction misses it
}

UiView UiView::screen(glm::vec2 screenPixels, float scale) {
  UiView v;
  v.pixels_ = screenPixels;
  // pixelToLocal divides by the scale, so zero or a negative value becomes 1.
  v.scale_ = scale > 0.f ? scale : 1.f;
  return v;
}

UiView UiView::throughCamera(const Camera& camera, const glm::mat4& canvasToWorld, glm::vec2 screenPixels) {
  UiView v;
  v.pixels_ = screenPixels;
  v.camera_ = &camera;
  const float aspect = screenPixels.y > 0.f ? screenPixels.x / screenPixels.y : 1.f;
  v.canvasToClip_ = camera.projectionMatrix(aspect) * camera.viewMatrix() * canvasToWorld;
  return v;
}

bool UiView::toPixels(const glm::vec3& p, glm::vec2& pixel) const {
  if (!camera_) {
    // On a 1280 by 720 screen at scale 2, the point (100, 50) lands on pixel (840, 260).
    pixel = {pixels_.x * 0.5f + p.x * scale_, pixels_.y * 0.5f - p.y * scale_};
    return true;
  }
  const glm::vec4 clip = canvasToClip_ * glm::vec4(p, 1.f);
  // Tested before the divide: a w of zero or less would give no pixel or a mirrored one.
  if (clip.w <= kParallel) return false;
  pixel = {(clip.x / clip.w + 1.f) * 0.5f * pixels_.x, (1.f - clip.y / clip.w) * 0.5f * pixels_.y};
  return true;
}

bool UiView::pixelToLocal(glm::vec2 pixel, const glm::mat4& toCanvas, glm::vec2& local) const {
  // The line of sight through the pixel, in the canvas frame: straight into the screen
  // for a screen canvas, from the near plane outwards for a camera.
  glm::vec3 origin, direction;
  if (!camera_) {
    origin = {(pixel.x - pixels_.x * 0.5f) / scale_, (pixels_.y * 0.5f - pixel.y) / scale_, 0.f};
    direction = {0.f, 0.f, 1.f};
  } else {
    const glm::vec2 ndc(pixel.x / pixels_.x * 2.f - 1.f, 1.f - pixel.y / pixels_.y * 2.f);
    const glm::mat4 back = glm::inverse(canvasToClip_);
    const glm::vec4 nearPoint = back * glm::vec4(ndc, -1.f, 1.f);
    const glm::vec4 farPoint = back * glm::vec4(ndc, 1.f, 1.f);
    origin = glm::vec3(nearPoint) / nearPoint.w;
    direction = glm::vec3(farPoint) / farPoint.w - origin;
  }
  // Into the rectangle's frame, where its plane is z = 0.
  const glm::mat4 fromCanvas = glm::inverse(toCanvas);
  const glm::vec3 o = glm::vec3(fromCanvas * glm::vec4(origin, 1.f));
  // A w of 0 keeps the translation out of a direction.
  const glm::vec3 d = glm::vec3(fromCanvas * glm::vec4(direction, 0.f));
  // Comparing with the length makes the test independent of the direction's scale. The finite
  // check catches a toCanvas that has no inverse, such as one scaled to zero.
  if (std::abs(d.z) <= kParallel * glm::length(d) || !std::isfinite(o.x + o.y + o.z)) return false;
  const float t = -o.z / d.z;
  if (camera_ && t < 0.f) return false;
  local = glm::vec2(o + t * d);
  return true;
}

bool UiView::pixelBounds(const RectFrame& frame, glm::vec2& min, glm::vec2& max) const {
  // Starts inside out, so the first corner replaces both bounds. After a false return they may
  // hold only some of the corners.
  min = glm::vec2(1e30f);
  max = glm::vec2(-1e30f);
  for (glm::vec2 corner : {glm::vec2(0.f), glm::vec2(1.f, 0.f), glm::vec2(1.f), glm::vec2(0.f, 1.f)}) {
    glm::vec2 pixel;
    if (!toPixels(glm::vec3(frame.toCanvas * glm::vec4(frame.at(corner), 0.f, 1.f)), pixel)) return false;
    min = glm::min(min, pixel);
    max = glm::max(max, pixel);
  }
  return true;
}

}  // namespace engine
