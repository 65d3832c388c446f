#include "engine/render/HighlightReach.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <random>

namespace {

using engine::HighlightReach;

constexpr HighlightReach::Highlight kSunGlint{0.3f, 32, 0.5f / 255.f};

// A camera's view: its axes and the tangents of half its field of view across and up.
struct View {
  glm::vec3 forward, right, up;
  float tanX, tanY;

  static View looking(glm::vec3 forward, float tanX = 1.f, float tanY = 0.58f) {
    const glm::vec3 f = glm::normalize(forward);
    const glm::vec3 r = glm::normalize(glm::cross(glm::vec3(0, 1, 0), f));
    return {f, r, glm::cross(f, r), tanX, tanY};
  }
  glm::vec3 ray(float across, float upward) const {
    return glm::normalize(forward + right * (across * tanX) + up * (upward * tanY));
  }
  std::array<glm::vec3, 4> corners() const { return {ray(-1, -1), ray(1, -1), ray(1, 1), ray(-1, 1)}; }
};

// What the highlight adds to a face looking along `ray`.
float highlightAlong(glm::vec3 ray, glm::vec3 normal, glm::vec3 sunDirection, const HighlightReach::Highlight& h) {
  if (glm::dot(normal, -sunDirection) <= 0.001f) return 0.f;
  const glm::vec3 halfway = glm::normalize(-ray - sunDirection);
  return h.peak * std::pow(std::max(glm::dot(normal, halfway), 0.f), float(h.power));
}

TEST(HighlightReach, TellsWhichFacesCanGlintInTheView) {
  const glm::vec3 up(0, 1, 0);
  // The sun low in front of a camera looking down the road (-z), and high behind it.
  const glm::vec3 sunAhead = glm::normalize(glm::vec3(0.1f, -0.3f, 1.f));
  const glm::vec3 sunBehind = glm::normalize(glm::vec3(-0.3f, -0.8f, -0.5f));
  const View road = View::looking({0, -0.15f, -1});
  struct Case {
    glm::vec3 sun, normal;
    bool mayShow;
    const char* why;
  };
  const Case cases[] = {
      {sunAhead, up, true, "the ground mirrors a sun ahead into the eye"},
      {sunBehind, up, false, "the ground's glint of a sun behind the camera is out of sight"},
      {sunBehind, glm::vec3(0, 0, 1), true, "a wall facing the camera and the sun behind it"},
      {sunAhead, glm::vec3(0, 0, 1), false, "a wall the sun does not reach"},
      {sunAhead, -up, false, "the underside of the ground"},
  };
  for (const Case& c : cases) {
    const HighlightReach reach(road.corners(), c.sun, kSunGlint);
    EXPECT_EQ(reach.mayShow(c.normal), c.mayShow) << c.why;
  }
}

// A mirror turned back towards the camera, with the sun shining along `ray`, glints
// brightest for the camera looking along `ray`. Its glint can be seen from up to twice
// acos((faintest / peak)^(1 / power)) = 62 degrees away (exactly so within the plane of the sunlight).
TEST(HighlightReach, AGlintCountsUntilItsMirrorDirectionIsOutOfReachOfTheView) {
  const View v = View::looking({0, 0, 1}, 1.5f, 0.4f);
  const glm::vec3 top = v.ray(0, 1), corner = v.ray(1, 1), centre = v.forward;
  // `from` turned `degrees` further away from the centre of the view.
  auto beyond = [&](glm::vec3 from, float degrees) {
    const glm::vec3 away = glm::normalize(from - centre * glm::dot(from, centre));
    const float a = std::acos(glm::dot(from, centre)) + glm::radians(degrees);
    return glm::normalize(centre * std::cos(a) + away * std::sin(a));
  };
  struct Case {
    glm::vec3 edge;
    float degrees;
    bool mayShow;
  };
  const Case cases[] = {{top, -10.f, true}, {top, 10.f, true}, {top, 60.f, true}, {top, 65.f, false},
                        {corner, 60.f, true}, {corner, 65.f, false}, {top, 120.f, false}};
  for (const Case& c : cases) {
    const glm::vec3 ray = beyond(c.edge, c.degrees);
    const HighlightReach reach(v.corners(), ray, kSunGlint);
    EXPECT_EQ(reach.mayShow(-ray), c.mayShow) << (c.edge == top ? "above the top edge by " : "past the corner by ")
                                              << c.degrees << " degrees";
  }
}

TEST(HighlightReach, NoSunOrAFaintOneShowsNothing) {
  const View v = View::looking({0, 0, 1});
  for (float peak : {0.f, 0.001f}) {
    const HighlightReach reach(v.corners(), glm::vec3(0, 0, 1), {peak, 32, 0.5f / 255.f});
    EXPECT_TRUE(reach.never()) << peak;
    EXPECT_FALSE(reach.mayShow(glm::vec3(0, 0, -1))) << "even a mirror facing the camera";
  }
}

// Whenever a face is said to show nothing, no direction in the view may see a visible
// glint on it; and the test must rule faces out often enough to be worth having.
TEST(HighlightReach, AFaceRuledOutShowsNoVisibleGlintAnywhereInTheView) {
  std::mt19937 random(7);
  std::normal_distribution<float> gauss;
  std::uniform_real_distribution<float> unit(-1.f, 1.f), fov(0.2f, 1.8f);
  auto direction = [&] { return glm::normalize(glm::vec3(gauss(random), gauss(random), gauss(random))); };
  int ruledOut = 0;
  constexpr int kTrials = 400;
  for (int trial = 0; trial < kTrials; ++trial) {
    const View v = View::looking(direction(), fov(random), fov(random));
    const glm::vec3 sun = direction(), normal = direction();
    const HighlightReach reach(v.corners(), sun, kSunGlint);
    if (reach.mayShow(normal)) continue;
    ++ruledOut;
    float brightest = 0.f;
    for (int i = 0; i < 2000; ++i)
      brightest = std::max(brightest, highlightAlong(v.ray(unit(random), unit(random)), normal, sun, kSunGlint));
    for (glm::vec3 corner : v.corners()) brightest = std::max(brightest, highlightAlong(corner, normal, sun, kSunGlint));
    ASSERT_LT(brightest, kSunGlint.faintest) << "trial " << trial;
  }
  EXPECT_GT(ruledOut, kTrials / 3);
}

}  // namespace
