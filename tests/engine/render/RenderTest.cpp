// Drawing a known scene offscreen and looking at a few pixels.
#include <SDL_image.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <glm/trigonometric.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RasteriserThreads.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/LogCapture.h"

namespace render_tests {
namespace {

using engine::Material;
using engine::Primitive;

const Material kRed(glm::vec4(0.9f, 0.1f, 0.1f, 1.f));
const Material kGrey(glm::vec4(0.5f, 0.5f, 0.5f, 1.f));
const Material kBlue(glm::vec4(0.1f, 0.2f, 0.9f, 1.f));

// Red has to be over twice each other channel: (150, 70, 70) passes, (150, 80, 80) does not, as 2
// * 80 is 160.
bool reddish(glm::u8vec4 p) { return p.r > 100 && p.r > 2 * p.g && p.r > 2 * p.b; }
// Green is not tested, so a cyan such as (0, 200, 200) passes too.
bool bluish(glm::u8vec4 p) { return p.b > 100 && p.b > 2 * p.r; }
// Neighbouring channels may differ by at most 7, so red and blue may be up to 14 apart: (100, 107,
// 114) still passes. The brightness limits keep out near black and near white, which would be grey
// by the first two tests alone.
bool greyish(glm::u8vec4 p) {
  return std::abs(int(p.r) - int(p.g)) < 8 && std::abs(int(p.g) - int(p.b)) < 8 && brightness(p) > 40 &&
         brightness(p) < 235;
}

// Three rounds, because a window must also open again after the driver's threads have been taken
// down, and leave none behind that time either.
TEST(RenderTeardown, ClosingTheLastWindowEndsEveryRasteriserThread) {
  // The leak checker stops every thread at exit: none of the driver's may still be running
  // (or half gone) by then, so closing the last window takes them all down at once.
  for (int round = 0; round < 3; ++round) {
    engine::Window::Options o;
    o.mode = engine::RenderMode::Offscreen;
    o.width = 64;
    o.height = 36;
    {
      // `window` lives only in this inner block: its end closes the window, and only then is the
      // thread count read.
      auto window = engine::Window::open(o);
      if (!window) GTEST_SKIP() << "no OpenGL context can be made on this machine: " << window.error();
      (*window)->present();
    }
    EXPECT_EQ(engine::rasteriserThreadCount(), 0) << "round " << round;
  }
}

class Render : public RenderFixture {
 protected:
  // A red box standing on a grey floor in the middle of the view, under the sun.
  void redBoxOnGreyFloor() {
    // The camera aims at the box's centre, so pixel (160, 90) falls on the box. The tests below
    // rely on that. With 60 degrees across the height, one unit at distance d covers about 156 / d
    // pixels: the box's front face, 5.7 away, reaches some 14 pixels to either side of the middle.
    camera({0, 2, -6}, {0, 0.5f, 0});
    mesh(Primitive::Plane, {0, 0, 0}, {30, 1, 30}, kGrey);
    mesh(Primitive::Box, {0, 0.5f, 0}, {1, 1, 1}, kRed);
    sun({0.3f, -1.f, 0.5f}, 1.f);
  }
  std::string tempPath(const std::string& name) {
    // The process id keeps test programs that run at the same time from writing to each other's
    // files.
    return ::testing::TempDir() + "render-" + std::to_string(getpid()) + "-" + name;
  }
};

TEST_F(Render, ARedBoxStandsBeforeAGreyFloorUnderTheSky) {
  redBoxOnGreyFloor();
  const engine::Image img = renderFrame();
  ASSERT_EQ(img.width, kWidth);
  ASSERT_EQ(img.height, kHeight);
  EXPECT_TRUE(reddish(img.at(160, 90))) << "the box in the middle";
  EXPECT_TRUE(greyish(img.at(160, 170))) << "the floor in front of it";
  EXPECT_TRUE(greyish(img.at(30, 120))) << "the floor beside it";
  // Row 0 is the top. The camera looks about 14 degrees down and sees 30 degrees above its axis,
  // so row 3 looks about 15 degrees above the horizon.
  const glm::u8vec4 sky = img.at(160, 3);
  EXPECT_GT(int(sky.b), int(sky.r) + 20) << "a blue sky above the horizon";
  EXPECT_FALSE(reddish(img.at(250, 90))) << "nothing red beside the box";
  EXPECT_TRUE(module->lastStats().cameraFound);
  // The floor and the box; the sky is not counted as a mesh.
  EXPECT_EQ(module->lastStats().meshesDrawn, 2);
}

TEST_F(Render, AMeshThatIsHiddenOrSwitchedOffIsNotDrawn) {
  redBoxOnGreyFloor();
  // The fixture's mesh() names each object after its primitive, which is how the box is found
  // here.
  engine::SceneObject* box = engine.runtime().find("Box");
  ASSERT_NE(box, nullptr);
  box->get<engine::MeshRenderer>()->setEnabled(false);
  EXPECT_FALSE(reddish(renderFrame().at(160, 90)));
  // Switched on again before the object is hidden, so the next picture tests hiding alone.
  box->get<engine::MeshRenderer>()->setEnabled(true);
  box->hide();
  EXPECT_FALSE(reddish(renderFrame().at(160, 90)));
  box->show();
  EXPECT_TRUE(reddish(renderFrame().at(160, 90)));
}

TEST_F(Render, AMeshOfItsOwnIsDrawnInPlaceOfThePrimitiveAndItsEditsShow) {
  redBoxOnGreyFloor();
  engine::SceneObject* box = engine.runtime().find("Box");
  ASSERT_NE(box, nullptr);
  auto& renderer = *box->get<engine::MeshRenderer>();
  // A box of its own, squashed to a fifth of its height: the middle of the view shows floor.
  renderer.mesh = std::make_shared<engine::EditableMesh>(engine::buildPrimitive(Primitive::Box));
  EXPECT_TRUE(reddish(renderFrame().at(160, 90))) << "the copy looks like the primitive";
  // The box's vertices run from -0.5 to 0.5 in y. Capping them at -0.3 leaves 0.2 of the height,
  // from 0 to 0.2 in the world. The ray through the middle pixel is still 0.375 high at the box's
  // back edge, so it passes over and meets the floor behind.
  for (auto& v : renderer.mesh->edit().vertices) v.position.y = std::min(v.position.y, -0.3f);
  const engine::Image squashed = renderFrame();
  EXPECT_FALSE(reddish(squashed.at(160, 90))) << "the edit is drawn";
  int redBelow = 0;
  // Each reddish pixel adds 1. The squashed front face alone is about five rows high, roughly rows
  // 101 to 106, so more than 3 is a modest demand.
  for (int y = 91; y < kHeight; ++y) redBelow += reddish(squashed.at(160, y));
  EXPECT_GT(redBelow, 3) << "what is left of the box, at its foot";
  // Without a mesh of its own the renderer falls back to the primitive it was created with.
  renderer.mesh.reset();
  EXPECT_TRUE(reddish(renderFrame().at(160, 90))) << "the primitive again";
}

TEST_F(Render, AScreenshotIsAValidPngOfWhatWasDrawn) {
  redBoxOnGreyFloor();
  const std::string path = tempPath("shots/box.png");  // the folder does not exist yet
  // Asked for before renderFrame, so that the file and the captured image come from the same frame
  // and can be compared pixel by pixel.
  module->requestScreenshot(path);
  const engine::Image drawn = renderFrame();

  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // The loader picks a pixel format to suit the file. RGBA32 puts the bytes in the order r, g, b,
  // a on any machine, which the reads below count on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(rgba->w, kWidth);
  EXPECT_EQ(rgba->h, kHeight);
  // Points from different parts of the picture, down to the very last pixel, so a flipped, shifted
  // or cut off image would show.
  for (auto [x, y] : {std::pair{160, 90}, {160, 170}, {5, 5}, {319, 179}}) {
    // Rows are `pitch` bytes apart, which may be more than 4 * width, so the row offset must not
    // be worked out from the width.
    const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    EXPECT_EQ(glm::u8vec4(p[0], p[1], p[2], p[3]), drawn.at(x, y)) << "at " << x << ", " << y;
  }
  SDL_FreeSurface(rgba);
  // tempPath puts its prefix before the whole name, so the parent is "render-<pid>-shots", a
  // folder of this test's own and not the shared temp folder.
  std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}

TEST_F(Render, AScreenshotThatCannotBeWrittenIsReportedAndTheRunGoesOn) {
  redBoxOnGreyFloor();
  // A plain file stands where the screenshot's folder would have to be, so neither that folder nor
  // the picture in it can be created.
  const std::string blocker = tempPath("not-a-folder");
  std::FILE* f = std::fopen(blocker.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  {
    testing_support::LogCapture log;
    module->requestScreenshot(blocker + "/shot.png");
    EXPECT_TRUE(reddish(renderFrame().at(160, 90)));
    // Exactly one line: the failure is reported once, and the frame logs nothing else. Any new log
    // line in a normal frame would break this check.
    ASSERT_EQ(log.lines().size(), 1u) << log.all();
    EXPECT_NE(log.lines()[0].second.find("screenshot not taken"), std::string::npos) << log.all();
  }
  std::filesystem::remove(blocker);
}

TEST_F(Render, ATextureOffsetMovesThePattern) {
  // A wall with a black and white checkerboard of 2 x 2 cells, filling the view.
  camera({0, 0, -1.2f}, {0, 0, 0});
  // Two cells across the texture, so an offset of 0.5 moves the pattern by one cell and 1 by a
  // full period.
  Material wall(glm::vec4(1.f), engine::Texture::checker(2, 8, {0, 0, 0, 255}, {255, 255, 255, 255}));
  auto& box = mesh(Primitive::Box, {0, 0, 0.5f}, {4, 4, 1}, wall);
  sun({0.4f, -0.4f, 1.f}, 1.f);
  // The renderer's own material is edited: mesh() took `wall` by value, so changes to `wall` would
  // not reach the picture.
  auto& material = box.get<engine::MeshRenderer>()->material();
  auto probe = [&] { return brightness(renderFrame().at(kWidth / 2 - 60, kHeight / 2 - 40)); };
  // Measured instead of assumed: the cases only ask whether the probe differs from this, not which
  // of the two colours it lands on.
  const float start = probe();

  struct Case {
    glm::vec2 offset;
    bool swapped;  // the probe shows the other colour
    const char* why;
  };
  const Case cases[] = {
      {{0.5f, 0.f}, true, "half a texture along x: the other cell slides in"},
      {{1.f, 0.f}, false, "a whole texture: the pattern repeats"},
      {{0.f, 0.5f}, true, "half a texture along y"},
      {{0.5f, 0.5f}, false, "half along both: the same colour again"},
      {{0.f, 0.f}, false, "back to the start"},
  };
  for (const Case& c : cases) {
    // Offsets are set, not added up, so each case stands alone whatever the order of the table.
    material.setTextureOffset(Material::kMainTexture, c.offset);
    const float b = probe();
    if (c.swapped)
      EXPECT_GT(std::abs(b - start), 100.f) << c.why;
    else
      EXPECT_LT(std::abs(b - start), 20.f) << c.why;
  }
}

TEST_F(Render, ALightsIntensityChangesTheLitColour) {
  camera({0, 0, -3}, {0, 0, 0});
  auto& env = engine::SceneObject::create("Env").add<engine::Environment>();
  // Almost no ambient light and no fog, so that what the pixel shows comes from the lamp.
  env.ambient = glm::vec3(0.02f);
  env.fog = false;
  mesh(Primitive::Box, {0, 0, 0}, {2, 2, 0.5f}, kGrey);
  auto& lamp = engine::SceneObject::create("BrakeLight");
  // The box's near face is at z = -0.25, so the lamp hangs 0.95 in front of it, well within its
  // range of 6.
  lamp.transform().setPosition({0, 0, -1.2f});
  auto& light = lamp.add<engine::Light>(engine::Light::Type::Point, glm::vec3(1.f, 0.f, 0.f), 0.f);
  light.range = 6.f;

  // Below any channel value, so the first step passes even if the unlit pixel is fully black.
  float last = -1.f;
  // Each step must be strictly brighter than the last. Red must therefore not reach 255 before the
  // final one: a stronger intensity added here could saturate and fail with nothing wrong in the
  // lighting.
  for (float intensity : {0.f, 0.3f, 0.7f, 1.2f}) {
    light.intensity = intensity;
    const glm::u8vec4 p = renderFrame().at(kWidth / 2, kHeight / 2);
    EXPECT_GT(float(p.r), last) << "intensity " << intensity << " is brighter than the one before";
    EXPECT_LT(int(p.g), 12) << "a red light adds no green";
    last = float(p.r);
  }

  // With the lamp out and the sun created at zero, the two pictures below differ in the sun's
  // intensity only.
  light.intensity = 0.f;
  auto& s = sun({0.f, 0.f, 1.f}, 0.f);
  const float unlit = brightness(renderFrame().at(kWidth / 2, kHeight / 2));
  s.get<engine::Light>()->intensity = 1.f;
  EXPECT_GT(brightness(renderFrame().at(kWidth / 2, kHeight / 2)), unlit + 60.f) << "the sun's intensity counts too";
}

TEST_F(Render, DistanceFogHidesFarMeshesInTheFogColour) {
  camera({0, 1, -5}, {0, 1, 0});
  auto& env = engine::SceneObject::create("Env").add<engine::Environment>();
  env.fogColor = {1.f, 0.f, 1.f};
  // The near box's front face is 4.5 from the camera, before the fog starts.
  env.fogStart = 10.f;
  env.fogEnd = 40.f;
  auto& box = mesh(Primitive::Box, {0, 1, 0}, {1, 1, 1}, kRed);
  sun({0.3f, -1.f, 0.5f}, 1.f);
  EXPECT_TRUE(reddish(renderFrame().at(160, 90))) << "near: its own colour";
  box.transform().setPosition({0, 1, 100});
  // Enlarged so that it still covers the middle pixel: its front face, 95 away, is about 33 pixels
  // wide. That distance is far beyond fogEnd, so nothing of its red may remain.
  box.transform().setLocalScale(glm::vec3(20.f));
  const glm::u8vec4 far = renderFrame().at(160, 90);
  EXPECT_GT(far.r, 240);
  EXPECT_LT(far.g, 15);
  EXPECT_GT(far.b, 240);
}

TEST_F(Render, TheActiveCameraWithTheHighestDepthIsDrawn) {
  // Full ambient light, so both boxes show their colour without a sun.
  engine::SceneObject::create("Env").add<engine::Environment>().ambient = glm::vec3(1.f);
  mesh(Primitive::Box, {0, 0, 5}, {2, 2, 2}, kRed);
  mesh(Primitive::Box, {0, 0, -5}, {2, 2, 2}, kBlue);
  EXPECT_FALSE(renderFrame().at(160, 90) == glm::u8vec4(0)) << "no camera: the sky's colour fills the screen";
  EXPECT_FALSE(module->lastStats().cameraFound);

  // Both cameras share one position and look opposite ways, each at a box of its own, so the
  // colour in the middle tells which camera was used.
  auto& toRed = camera({0, 0, 0}, {0, 0, 5});
  auto& toBlue = camera({0, 0, 0}, {0, 0, -5});
  toRed.get<engine::Camera>()->depth = 1.f;
  EXPECT_TRUE(reddish(renderFrame().at(160, 90)));
  toBlue.get<engine::Camera>()->depth = 2.f;
  EXPECT_TRUE(bluish(renderFrame().at(160, 90)));
  // A disabled camera is passed over although its depth is the highest, and the next one down
  // takes its place.
  toBlue.get<engine::Camera>()->setEnabled(false);
  EXPECT_TRUE(reddish(renderFrame().at(160, 90)));
}

TEST_F(Render, WithNoMeshTheSkyFadesFromItsTopThroughTheHorizonToTheGround) {
  auto& env = engine::SceneObject::create("Env").add<engine::Environment>();
  env.skyTop = {0.1f, 0.2f, 0.9f};
  env.skyHorizon = {0.9f, 0.9f, 0.9f};
  env.ground = {0.4f, 0.25f, 0.1f};
  // The view tilts about 11 degrees down, which puts the horizon some 31 rows above the middle,
  // near row 59.
  camera({0, 0, 0}, {0, -0.2f, 1});  // looking a little down: the horizon above the middle
  const engine::Image img = renderFrame();
  // Two levels of tolerance per channel leave room for rounding: a ground green of 0.25 is 63.75,
  // which no 8-bit value can match.
  auto near = [](glm::u8vec4 p, glm::vec3 c) {
    return std::abs(p.r - c.r * 255.f) < 2.f && std::abs(p.g - c.g * 255.f) < 2.f && std::abs(p.b - c.b * 255.f) < 2.f;
  };
  EXPECT_GT(int(img.at(kWidth / 2, 2).b), int(img.at(kWidth / 2, 2).r) + 60) << "deep blue at the top";
  for (int x : {2, kWidth / 2, kWidth - 3})
    EXPECT_TRUE(near(img.at(x, kHeight - 3), env.ground)) << "the ground colour well below the horizon, at " << x;
  // Between the horizon and the ground colour the gradient blends the two.
  int blended = 0;
  for (int y = 0; y < kHeight; ++y) {
    const glm::u8vec4 p = img.at(kWidth / 2, y);
    // Counts only mixtures. Pure ground has red 102 and pure horizon about 230, both outside the
    // limits; above the horizon blue is never below red. Halfway between horizon and ground, about
    // (166, 147, 128) passes.
    if (p.r > 110 && p.r < 220 && p.b < p.r - 20) ++blended;
  }
  EXPECT_GT(blended, 3);
}

TEST_F(Render, TheSunGlintsOnAFloorThatMirrorsItIntoTheCamera) {
  camera({0, 1, -5}, {0, 0, 2});
  mesh(Primitive::Plane, {0, 0, 0}, {30, 1, 30}, kGrey);
  // The light travels towards the camera and bounces up off the floor at the same slope, 0.3. From
  // a height of 1 the mirror point is 1 / 0.3 = 3.3 ahead of the camera, which falls about 23 rows
  // below the middle of the picture.
  auto& s = sun({0.f, -0.3f, -1.f}, 1.f);  // low, ahead of the camera
  auto brightestGain = [&] {
    // The same scene is drawn without and with highlights. Taking one from the other removes the
    // floor's own shading and leaves the glint.
    engine.device().setQualityLevel(0);  // no highlights
    const engine::Image plain = renderFrame();
    engine.device().setQualityLevel(2);
    const engine::Image glinting = renderFrame();
    // Starting at zero means that pixels which got darker do not count: the result is never
    // negative.
    float gain = 0.f;
    // The horizon lies about 22 rows above the middle, so all the rows from the middle down show
    // floor.
    for (int y = kHeight / 2; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) gain = std::max(gain, brightness(glinting.at(x, y)) - brightness(plain.at(x, y)));
    return gain;
  };
  EXPECT_GT(brightestGain(), 40.f) << "the glint where the floor mirrors the sun";
  // lookAt wants a point, hence the position is added to the new direction. The light now runs
  // away from the camera and its reflection does too.
  s.transform().lookAt(s.transform().position() + glm::vec3(0.f, -1.f, 1.f));  // now behind the camera
  EXPECT_LT(brightestGain(), 1.f) << "no glint in sight";
}

TEST_F(Render, AFlatPlaneIsLitOnTheSideTheCameraSees) {
  auto& env = engine::SceneObject::create("Env").add<engine::Environment>();
  // Kept low so that the side away from the sun stays under the limit of 30 below.
  env.ambient = glm::vec3(0.05f);
  camera({0, -2, -3}, {0, 0, 0});  // below the plane, looking up at it
  mesh(Primitive::Plane, {0, 0, 0}, {30, 1, 30}, kGrey);
  auto& s = sun({0.f, 1.f, 0.2f}, 1.f);  // shining up at its underside
  const float lit = brightness(renderFrame().at(kWidth / 2, kHeight / 2));
  // Only the sun turns; camera and plane stay, so the drop in brightness is due to the side the
  // light falls on.
  s.transform().lookAt(s.transform().position() + glm::vec3(0.f, -1.f, 0.2f));  // on its upper side only
  const float dark = brightness(renderFrame().at(kWidth / 2, kHeight / 2));
  EXPECT_GT(lit, 80.f);
  EXPECT_LT(dark, 30.f);
}

TEST_F(Render, RoundShapesAreDrawnWholeNearAndFar) {
  // Spheres looking large, middling and small on screen, drawn with fewer segments the
  // smaller they look: each still covers its middle and keeps its outline.
  camera({0, 0, 0}, {0, 0, 1});
  engine::SceneObject::create("Env").add<engine::Environment>().ambient = glm::vec3(1.f);
  // The radii on screen come to about 31, 13 and 4 pixels.
  const float distances[] = {2.5f, 6.f, 20.f};
  auto& ball = mesh(Primitive::Sphere, {0, 0, 0}, glm::vec3(1.f), kRed);
  for (float d : distances) {
    ball.transform().setPosition({0, 0, d});
    const engine::Image img = renderFrame();
    // The sphere's radius on screen, in pixels (60 degrees across the view's height).
    const float radius = 0.5f / d / std::tan(glm::radians(30.f)) * float(kHeight) / 2.f;
    EXPECT_TRUE(reddish(img.at(kWidth / 2, kHeight / 2))) << "at " << d << " m";
    EXPECT_TRUE(reddish(img.at(kWidth / 2 + int(radius * 0.8f), kHeight / 2))) << "inside its outline at " << d << " m";
    // The cast cuts off the fraction: at 20 m, 1.2 * 3.9 is 4.7 and becomes 4, barely outside the
    // outline. The extra pixel makes it 5.
    EXPECT_FALSE(reddish(img.at(kWidth / 2 + int(radius * 1.2f) + 1, kHeight / 2)))
        << "outside its outline at " << d << " m";
  }
}

TEST_F(Render, SeeThroughMeshesShowWhatIsBehindThem) {
  camera({0, 0, -4}, {0, 0, 0});
  auto& env = engine::SceneObject::create("Env").add<engine::Environment>();
  env.ambient = glm::vec3(1.f);
  mesh(Primitive::Box, {0, 0, 2}, {6, 6, 0.5f}, kRed);
  // Half see-through and nearer to the camera than the red wall, so the middle pixel must hold
  // some of both colours.
  mesh(Primitive::Box, {0, 0, 0}, {1, 1, 0.2f}, Material(glm::vec4(0.f, 0.f, 1.f, 0.5f)));
  const glm::u8vec4 p = renderFrame().at(160, 90);
  EXPECT_GT(p.r, 60);
  EXPECT_GT(p.b, 60);
}

TEST_F(Render, ParticlesAreDrawnFacingTheCameraUntilTheyDie) {
  camera({0, 0, -4}, {0, 0, 0});
  auto& o = engine::SceneObject::create("Sparks");
  auto& e = o.add<engine::ParticleEmitter>();
  e.rate = 200.f;
  // Without speed the particles stay on the emitter, in the middle of the view.
  e.startSpeed = 0.f;
  e.startSize = 1.f;
  e.startLifetime = 0.5f;
  e.startColor = {0.f, 1.f, 0.f, 1.f};
  runFrames(10);
  const glm::u8vec4 lit = renderFrame().at(160, 90);
  EXPECT_GT(lit.g, 150);
  EXPECT_LT(lit.r, 120);
  EXPECT_GT(module->lastStats().particlesDrawn, 0);

  e.emitting = false;
  // Switching off stops new particles only. Those already out live up to 0.5 seconds, so 0.6
  // outlasts the youngest.
  runSeconds(0.6);
  const glm::u8vec4 gone = renderFrame().at(160, 90);
  EXPECT_LT(int(gone.g) - int(gone.b), 10) << "only the sky is left";
  EXPECT_EQ(module->lastStats().particlesDrawn, 0);
}

}  // namespace
}  // namespace render_tests
