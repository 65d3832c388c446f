#include "engine/render/HighlightReach.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

namespace engine {
namespace {

// The shaders light a face with highlights only when the sun reaches it by this much.
constexpr float kLitFace = 0.001f;

float angleBetween(glm::vec3 a, glm::vec3 b) { return std::acos(std::clamp(glm::dot(a, b), -1.f, 1.f)); }

}  // namespace

HighlightReach::HighlightReach(const std::array<glm::vec3, 4>& corners, glm::vec3 sunDirection, Highlight h)
    : corners_(corners), toSun_(-sunDirection) {
  never_ = h.peak <= h.faintest;
  if (never_) return;
  // The highlight is fainter than `faintest` once the halfway vector leans further from
  // the normal than this, and so once the view direction leans twice as far from the
  // mirror direction.
  const float cosine = std::pow(std::max(h.faintest, 0.f) / h.peak, 1.f / float(std::max(h.power, 1)));
  reach_ = 2.f * std::acos(std::clamp(cosine, -1.f, 1.f));
  const glm::vec3 centre = glm::normalize(corners[0] + corners[1] + corners[2] + corners[3]);
  for (std::size_t i = 0; i < 4; ++i) {
    glm::vec3 n = glm::normalize(glm::cross(corners[i], corners[(i + 1) % 4]));
    edgeNormals_[i] = glm::dot(n, centre) < 0.f ? -n : n;
  }
}

bool HighlightReach::mayShow(glm::vec3 faceNormal) const {
  if (never_) return false;
  const float lit = glm::dot(faceNormal, toSun_);
  if (lit <= kLitFace) return false;
  if (reach_ >= std::numbers::pi_v<float>) return true;
  const glm::vec3 mirror = 2.f * lit * faceNormal - toSun_;  // from the face to the eye at the peak
  return angleFromView(-mirror) <= reach_;
}

float HighlightReach::angleFromView(glm::vec3 d) const {
  bool inside = true;
  for (const glm::vec3& n : edgeNormals_) inside = inside && glm::dot(n, d) >= 0.f;
  if (inside) return 0.f;
  // Outside a convex view, the nearest direction lies on one of its edges.
  float nearest = std::numbers::pi_v<float>;
  for (std::size_t i = 0; i < 4; ++i) {
    const glm::vec3 a = corners_[i], b = corners_[(i + 1) % 4];
    const glm::vec3 m = glm::normalize(glm::cross(a, b));
    const glm::vec3 onCircle = d - glm::dot(m, d) * m;  // d dropped onto the edge's great circle
    const bool withinEdge = glm::dot(glm::cross(a, onCircle), m) >= 0.f && glm::dot(glm::cross(onCircle, b), m) >= 0.f;
    if (withinEdge && glm::dot(onCircle, onCircle) > 1e-12f)
      nearest = std::min(nearest, std::asin(std::min(std::abs(glm::dot(m, d)), 1.f)));
    else
      nearest = std::min({nearest, angleBetween(d, a), angleBetween(d, b)});
  }
  return nearest;
}

}  // namespace engine
