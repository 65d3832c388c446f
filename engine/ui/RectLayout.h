#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/RectFrame.h"

namespace engine {

class Camera;
class SceneObject;
class UiView;

// The rectangle of a piece of user interface, laid out in its parent's rectangle, in
// UI units with y up:
//   - anchors: fractions of the parent's rectangle (0 left or bottom, 1 right or top);
//     the two anchors apart stretch the rectangle with the parent;
//   - pivot: the fraction of this rectangle its position refers to; turns and scales
//     go round it;
//   - anchored position: from the anchor point (the anchors' blend by the pivot) to
//     the pivot;
//   - size delta: the size beyond what the anchors' span gives (the size itself when
//     the anchors meet).
// The object's transform holds the same position relative to the parent's pivot: its
// local position (x, y in UI units). Either may be set; moving the transform (a tween
// does) moves the anchored position with it, and a parent that changes size (another
// screen) keeps the anchored position, moving the transform.
class RectLayout : public Component {
 public:
  struct Placement {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 position{0.f};  // anchored position
    glm::vec2 size{100.f};    // size delta
  };

  // The layout on `object`, added when it has none.
  static RectLayout& on(SceneObject& object);

  RectLayout& place(const Placement& p);
  glm::vec2 anchorMin() const { return anchorMin_; }
  glm::vec2 anchorMax() const { return anchorMax_; }
  glm::vec2 pivot() const { return pivot_; }
  glm::vec2 sizeDelta() const { return sizeDelta_; }
  void setAnchors(glm::vec2 anchorMin, glm::vec2 anchorMax);
  void setPivot(glm::vec2 pivot);
  void setSizeDelta(glm::vec2 sizeDelta);
  // Sets the size delta that gives this size with the anchors as they are.
  void setSize(glm::vec2 size);
  glm::vec2 anchoredPosition();
  void setAnchoredPosition(glm::vec2 position);
  glm::vec2 size() { return frame().size; }

  // Where the rectangle is now (see RectFrame).
  RectFrame frame();
  // The frame `object` gives its children: a root canvas's, a layout's, or, for an
  // object without a layout, a point at its origin.
  static RectFrame frameOf(SceneObject& object);
  // The frame of `child`, whose parent's frame is `parent` (for walking down a tree).
  static RectFrame childFrame(const RectFrame& parent, SceneObject& child);
  // How this rectangle's canvas meets the screen (one unit a pixel outside a canvas).
  UiView view();

  // Screen <-> local. A screen point is in pixels from the top-left corner; a local
  // point is in UI units from the pivot, y up. With a camera, the pixel's line of sight
  // through that camera meets the rectangle's plane in the 3D world; without, the
  // rectangle's canvas is the screen's. False when the line runs along the plane or
  // meets it behind the camera: then `local` is left alone.
  bool screenPointToLocal(glm::vec2 screenPixel, const Camera* camera, glm::vec2& local);
  glm::vec2 localToScreen(glm::vec2 local);
  // The smallest upright rectangle of pixels holding this one (nothing when part of it
  // is behind the camera).
  struct ScreenRect {
    glm::vec2 min{0.f}, max{0.f};
    glm::vec2 centre() const { return (min + max) * 0.5f; }
    glm::vec2 size() const { return max - min; }
  };
  ScreenRect screenRect();

 private:
  RectFrame frameIn(const RectFrame& parent);
  RectFrame parentFrame() const;
  glm::vec2 anchorReference(const RectFrame& parent) const;
  // Brings the anchored position and the transform into line (see the class comment).
  void sync(const RectFrame& parent);
  void writeLocalPosition(const RectFrame& parent);
  // Applies a change to the layout and writes the transform's position for it.
  template <class Change>
  void resettle(Change change);

  glm::vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f}, sizeDelta_{100.f}, anchored_{0.f};
  bool synced_ = false;
  glm::vec3 written_{0.f};       // the local position last written
  glm::vec2 referenceWritten_{0.f};  // the anchor reference it was written for
};

}  // namespace engine
