#pragma once

#include <array>
#include <glm/vec3.hpp>

namespace engine {

// Tells whether the sun's highlight can show anywhere on a flat face in a camera's view,
// so faces that cannot show one are drawn without working it out at every pixel.
//
// A face's highlight peaks where it mirrors the sun into the eye: looking along the
// face's mirror direction (the sunlight reflected off it, reversed). Looking along any
// other direction, the angle between the face's normal and the halfway vector is at
// least half the angle to that mirror direction; so when every direction in the view is
// far enough from it, the highlight stays fainter than `faintest` everywhere.
class HighlightReach {
 public:
  struct Highlight {
    float peak = 0.f;      // the brightest the highlight can add (sun colour x strength)
    int power = 1;         // the highlight is peak x cos(normal, halfway)^power
    float faintest = 0.f;  // what is too faint to see
  };

  // `corners`: the directions of the view's corner rays (unit length), in order around
  // its edge; `sunDirection`: the way the sunlight travels (unit length).
  HighlightReach(const std::array<glm::vec3, 4>& corners, glm::vec3 sunDirection, Highlight highlight);

  // True unless the face with this outward normal (unit length) certainly shows no
  // visible highlight.
  bool mayShow(glm::vec3 faceNormal) const;
  // True when no face can show one (no sun, or one too faint).
  bool never() const { return never_; }

 private:
  // The angle between a direction and the nearest direction inside the view (0 inside).
  float angleFromView(glm::vec3 direction) const;

  std::array<glm::vec3, 4> corners_;
  std::array<glm::vec3, 4> edgeNormals_;  // of the planes through the eye and each edge, facing in
  glm::vec3 toSun_;
  float reach_ = 0.f;  // how far outside the view a mirror direction may lie and still show
  bool never_ = false;
};

}  // namespace engine
