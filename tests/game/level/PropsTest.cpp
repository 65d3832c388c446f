// The props the course triggers release or break, the ones that react by themselves (the
// floating crate, the hidden save point, the self-hiding effect, the texture scroller), and
// CreateWall's wall: rows along x, columns up, standing when released until it is hit.
#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/level/CreateWall.h"
#include "game/level/Disableit.h"
#include "game/level/MaterialOffsetChange.h"
#include "game/level/MovingSphere.h"
#include "game/level/Parachute.h"
#include "game/level/PlayEffects.h"
#include "game/level/Wallsetup.h"
#include "game/level/savePointCube.h"
#include "game/scenes/PropTemplates.h"
#include "tests/game/level/PropFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::SceneObject;
using glm::vec3;

class Props : public prop_test::PropFixture {
 protected:
  // A kinematic body is not moved by gravity or contacts, so the brick hangs where it was placed
  // until something turns the flag off. The body is returned so that a test can put it in a
  // release list.
  engine::RigidBody& heldBody(SceneObject& o, float mass = 2.f) {
    auto& body = o.add<engine::RigidBody>();
    body.setMass(mass);
    body.setKinematic(true);
    return body;
  }
  // The bricks of the walls CreateWall built, in the order it made them.
  std::vector<SceneObject*> bricksOf(const char* wall = "Wall") {
    // With no object of that name the list is empty, so a test can count bricks without first
    // checking that a wall exists.
    SceneObject* root = engine.runtime().find(wall);
    return root ? root->children() : std::vector<SceneObject*>{};
  }
};

TEST_F(Props, TheBallWaitsHeldUntilItsVolumeReleasesIt) {
  makeFloor();
  SceneObject& ball = makeSphere("Ball", {0.f, 3.f, 0.f}, 1.f, 50.f);
  ball.get<engine::RigidBody>()->setKinematic(true);
  SceneObject& volume = makeTrigger("BallTrigger", {0.f, 1.f, -12.f}, {8.f, 2.f, 2.f}, "MovingSphere");
  auto& sphere = volume.add<game::MovingSphere>();
  sphere.SphereObstacle = ball.get<engine::RigidBody>();
  simulate(1.0);
  // Exact equality is meant: a held body must not sink at all during the second that passes, not
  // even by rounding.
  EXPECT_EQ(height(ball), 3.f) << "held";
  sphere.EnableMovement();
  simulate(2.0);
  // The ball has radius 1, so at rest on the floor its centre is at height 1, down from 3.
  EXPECT_NEAR(height(ball), 1.f, 0.02f) << "fell to the floor";

  SceneObject& empty = makeTrigger("NoBall", {0.f, 1.f, 20.f}, vec3(1.f));
  empty.add<game::MovingSphere>().EnableMovement();  // no ball: nothing happens
}

TEST_F(Props, AWallTriggerReleasesEveryBrickThatIsStillThere) {
  SceneObject& volume = makeTrigger("Walltrigger", {0.f, 1.f, -2.f}, {4.f, 2.f, 1.f}, "Walltrigger");
  auto& wall = volume.add<game::Wallsetup>();
  std::vector<SceneObject*> bricks;
  for (int i = 0; i < 3; ++i) {
    // Each brick is 0.5 high, so centres at 0.25, 0.75 and 1.25 stack the three without gaps or
    // overlap.
    bricks.push_back(&makeBox("Brick", {0.f, 0.25f + 0.5f * float(i), 0.f}, {1.f, 0.5f, 0.5f}));
    wall.Allbricks.emplace_back(&heldBody(*bricks.back()));
  }
  // The middle brick goes while its entry stays in Allbricks, so the release has to step over a
  // dead entry and still reach the one after it. From here on bricks[1] must not be dereferenced.
  bricks[1]->destroy();
  runFrames(1);  // gone at the end of the frame
  wall.Enableallbricks();
  EXPECT_FALSE(bricks[0]->get<engine::RigidBody>()->isKinematic());
  EXPECT_FALSE(bricks[2]->get<engine::RigidBody>()->isKinematic());
  wall.Enableallbricks();  // a second release (a name and a tag both matching) changes nothing
  EXPECT_FALSE(bricks[2]->get<engine::RigidBody>()->isKinematic());
}

// The wall of 2 rows and 3 columns: rows along x by the brick's width, columns up by its
// height, from the world's origin wherever CreateWall stands.
TEST_F(Props, CreateWallBuildsRowsAlongXAndColumnsUpOnTheFrameItIsAskedTo) {
  // Three different sizes, so a wall that steps by the wrong axis of the brick ends up at other
  // positions.
  const vec3 brickScale(1.5f, 0.4f, 0.6f);  // w, h
  // The template's builder captures the local scale by reference, which holds because the wall is
  // built while this test is still running.
  engine.templates().define("Test/Brick", [&](SceneObject& root) {
    root.transform().setLocalScale(brickScale);
    heldBody(root);
    root.add<engine::BoxCollider>();
  });
  // The trigger stands far from the origin, so bricks placed relative to it could not match the
  // expected positions.
  SceneObject& trigger = makeTrigger("Walltrigger", {40.f, 1.f, 30.f}, vec3(4.f), "Walltrigger");
  auto& wallsetup = trigger.add<game::Wallsetup>();
  // This entry must disappear when the wall is built: if the list were only appended to, it would
  // hold 7 bodies and not 6.
  SceneObject& old = makeBox("OldBrick", {40.f, 0.f, 30.f});
  wallsetup.Allbricks.emplace_back(old.get<engine::RigidBody>());
  auto& builder = trigger.add<game::CreateWall>();
  builder.Rows = 2;
  builder.Columns = 3;
  builder.Wallobj = "Test/Brick";
  builder._wallsetupref = &wallsetup;

  runFrames(3);
  EXPECT_EQ(engine.runtime().find("Wall"), nullptr) << "nothing until the flag is set";
  builder.Createwallnow = true;
  runFrames(1);
  EXPECT_FALSE(builder.Createwallnow) << "it clears the flag";
  SceneObject* wall = engine.runtime().find("Wall");
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(wall->parent(), nullptr) << "a root of its own";
  const float w = brickScale.x, h = brickScale.y;
  // The outer step is the row along x and the inner one the column upwards: 2 rows of 3 give x of
  // 0 and 1.5, each with heights 0, 0.4 and 0.8. The comparison is by index, so it fixes the order
  // of creation too.
  const std::vector<vec3> expected{{0.f, 0.f, 0.f}, {0.f, h, 0.f}, {0.f, 2 * h, 0.f},
                                   {w, 0.f, 0.f},   {w, h, 0.f},   {w, 2 * h, 0.f}};
  std::vector<vec3> at;
  for (SceneObject* brick : bricksOf()) at.push_back(brick->transform().position());
  EXPECT_EQ(at, expected);
  ASSERT_EQ(wallsetup.Allbricks.size(), 6u) << "the old list cleared, then every new brick";
  // Entry i has to be the body of brick i itself, not just some body, so the trigger later
  // releases the wall that was really built.
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(wallsetup.Allbricks[i].get(), bricksOf()[i]->get<engine::RigidBody>());

  runFrames(3);
  EXPECT_EQ(bricksOf().size(), 6u) << "one wall per time the flag is set";
}

TEST_F(Props, CreateWallWithNoSuchTemplateReportsItOnceAndBuildsNothing) {
  testing_support::LogCapture log;
  auto& builder = make("Builder").add<game::CreateWall>();
  builder.Wallobj = "Props/Nothing";
  builder.Createwallnow = true;
  // Two frames, because a flag left set after the failure would try again on the second one and
  // log the message twice.
  runFrames(2);
  EXPECT_EQ(log.count("no template at resource path \"Props/Nothing\""), 1) << log.all();
  EXPECT_TRUE(bricksOf().empty());
}

// The game's brick: a released wall stands on the floor until the ball rolls into it.
TEST_F(Props, AReleasedWallOfTheGamesBricksStandsUntilItIsHit) {
  // The brick's template has to be defined before the builder looks it up by name on a later
  // frame.
  game::PropTemplates::defineAll(engine.templates());
  makeFloor();
  SceneObject& trigger = makeTrigger("Walltrigger", {2.f, 1.f, -3.f}, {6.f, 2.f, 1.f}, "Walltrigger");
  auto& wallsetup = trigger.add<game::Wallsetup>();
  auto& builder = trigger.add<game::CreateWall>();
  builder.Rows = 4;
  builder.Columns = 3;
  builder.Wallobj = std::string(game::PropTemplates::kBrick);
  builder._wallsetupref = &wallsetup;
  builder.Createwallnow = true;
  // The builder acts on its flag during a frame, so some time must pass before the list holds its
  // 4 times 3 bricks.
  simulate(0.1);
  ASSERT_EQ(wallsetup.Allbricks.size(), 12u);
  // Positions are taken while the bricks are still held. Both later checks measure against them,
  // first that nothing moved by 0.02 and then that the hit moved bricks by more than 0.5.
  std::vector<vec3> built;
  for (SceneObject* b : bricksOf()) built.push_back(b->transform().position());
  wallsetup.Enableallbricks();
  simulate(2.0);
  for (std::size_t i = 0; i < built.size(); ++i)
    EXPECT_LT(glm::distance(bricksOf()[i]->transform().position(), built[i]), 0.02f) << "brick " << i << " stood";

  // The ball starts 4 in front of the wall's plane with radius 1, so at speed 12 it covers the gap
  // of about 3 in roughly a quarter of a second, well within the 1.5 s simulated.
  SceneObject& ball = makeSphere("Ball", {1.5f, 1.f, -4.f}, 1.f, 200.f);
  ball.get<engine::RigidBody>()->setVelocity({0.f, 0.f, 12.f});
  simulate(1.5);
  // Only a share of the 12 bricks is asked for, since how many fall depends on the details of the
  // collision.
  int knocked = 0;
  for (std::size_t i = 0; i < built.size(); ++i)
    if (glm::distance(bricksOf()[i]->transform().position(), built[i]) > 0.5f) ++knocked;
  EXPECT_GE(knocked, 4) << "the wall collapses where it is hit";
}

TEST_F(Props, AWoodenBoxBreaksOnce) {
  SceneObject& box = makeTrigger("Crate", {0.f, 0.8f, 10.f}, vec3(1.6f), "woodenbox");
  SceneObject& mesh = make("Crate", vec3(0.f), &box);
  mesh.add<engine::MeshRenderer>();
  SceneObject& splinters = make("WoodEffect", vec3(0.f), &box);
  // Hidden before the emitter is added, so the burst of 40 comes from the effect being shown by
  // the break and not from its creation.
  splinters.hide();
  splinters.add<engine::ParticleEmitter>().burstOnShown = 40;
  auto& effects = box.add<game::PlayEffects>();
  effects._meshWood.emplace_back(&mesh);
  effects.woodeneffect = &splinters;
  runFrames(1);
  effects.playwoodeneffect();
  EXPECT_FALSE(mesh.shownSelf());
  EXPECT_TRUE(splinters.shownInHierarchy());
  // Counted straight after the call with no frame between, so the burst must be emitted as the
  // object is shown.
  EXPECT_EQ(splinters.get<engine::ParticleEmitter>()->particleCount(), 40);
  EXPECT_FALSE(box.get<engine::Collider>()->enabled()) << "so it cannot break again";
  EXPECT_TRUE(box.shownSelf()) << "the volume's object stays";
}

TEST_F(Props, AFloatingCrateDropsOnceSomethingHitsIt) {
  makeFloor();
  SceneObject& crate = makeBox("Crate", {0.f, 5.f, 0.f}, vec3(1.f), 5.f);
  // Without gravity the crate hangs in the air while still being a dynamic body that can be hit.
  crate.get<engine::RigidBody>()->setUseGravity(false);
  crate.add<game::Parachute>();
  simulate(1.0);
  EXPECT_NEAR(height(crate), 5.f, 1e-4f) << "it floats";
  // The stone starts with its underside at 7.7, above the crate's top at 5.5, and slightly off
  // centre. The 3 s cover its fall and then the crate's own.
  makeSphere("Stone", {0.2f, 8.f, 0.f}, 0.3f, 1.f);
  simulate(3.0);
  // Checked besides the height, because the crate must fall by its own gravity and not merely be
  // pushed down by the stone.
  EXPECT_TRUE(crate.get<engine::RigidBody>()->useGravity());
  EXPECT_NEAR(height(crate), 0.5f, 0.05f) << "it dropped to the floor";
}

TEST_F(Props, ASavePointIsInvisibleInPlayAndStillAVolume) {
  SceneObject* point = nullptr;
  // The components are added while the scene is being loaded, and the pointer is kept for the
  // checks afterwards.
  loadScene("Course", 2, [&] {
    point = &makeTrigger("Savepoint", {0.f, 2.f, 50.f}, {8.f, 4.f, 1.f}, "Savepoint");
    point->add<engine::MeshRenderer>();
    point->add<game::savePointCube>();
  });
  // Only the renderer is switched off. The object stays shown and its collider enabled, which the
  // volume needs to be entered.
  EXPECT_FALSE(point->get<engine::MeshRenderer>()->enabled());
  EXPECT_TRUE(point->shownInHierarchy());
  EXPECT_TRUE(point->get<engine::Collider>()->enabled());
}

TEST_F(Props, DisableitHidesItsObjectEachTimeItIsShown) {
  SceneObject& sparkle = make("Starparticle");
  // Hidden first, so the half second is counted from show() and not from the moment the component
  // is added.
  sparkle.hide();
  sparkle.add<game::Disableit>().timetodisable = 0.5f;
  runFrames(1, kTick);
  sparkle.show();
  // 0.5 s is 32 frames of 1/64 s. This runs 31 of them, and the single frame after it must hide
  // the object.
  advance(0.5 - kTick);
  EXPECT_TRUE(sparkle.shownSelf()) << "not before its time";
  advance(kTick);
  EXPECT_FALSE(sparkle.shownSelf());
  // Showing it again has to start a new count: 16 frames leave it shown and the next 16 complete
  // the half second.
  sparkle.show();  // the next star
  advance(0.25);
  EXPECT_TRUE(sparkle.shownSelf());
  advance(0.25);
  EXPECT_FALSE(sparkle.shownSelf());
  EXPECT_EQ(game::Disableit{}.timetodisable, 2.f);
}

TEST_F(Props, MaterialOffsetChangeScrollsByTheScaledTimeSinceTheGameStarted) {
  // This second makes the start of the game differ from the start of the prop: a scroll timed from
  // the prop's creation would reach only half the expected offsets.
  advance(1.0);  // the game has run a while before the prop is there
  const struct {
    const char* what;
    bool x, y, downToTop;
    float speed;
    glm::vec2 offset;  // after 1 s at time scale 1, then 2 s at 0.5: 2 s of game time in all
  } rows[] = {
      {"along x", true, false, false, 0.5f, {1.f, 0.f}},
      {"along y", false, true, false, 0.5f, {0.f, 1.f}},
      {"down to top", false, true, true, 0.5f, {0.f, -1.f}},
      {"x wins over y", true, true, true, 2.f, {4.f, 0.f}},
      {"neither: both stay 0", false, false, false, 0.5f, {0.f, 0.f}},
  };
  std::vector<engine::MeshRenderer*> meshes;
  for (const auto& row : rows) {
    SceneObject& strip = make(row.what);
    meshes.push_back(&strip.add<engine::MeshRenderer>());
    // A start of 9 on both axes shows that the scroller sets the offset outright: the axis it does
    // not scroll must come back to 0, and so must both when neither is chosen.
    meshes.back()->material().setTextureOffset(engine::Material::kMainTexture, {9.f, 9.f});
    auto& scroll = strip.add<game::MaterialOffsetChange>();
    scroll.Xaxis = row.x;
    scroll.Yaxis = row.y;
    scroll.DownToTop = row.downToTop;
    scroll.scrollSpeed = row.speed;
  }
  // The 2 s at half speed add 1 s to the 1 s already gone, so speed 0.5 gives 0.5 * 2 = 1 and
  // speed 2 gives 4.
  engine.time().setTimeScale(0.5f);
  advance(2.0);
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const glm::vec2 offset = meshes[i]->material().textureOffset();
    EXPECT_NEAR(offset.x, rows[i].offset.x, 1e-4f) << rows[i].what;
    EXPECT_NEAR(offset.y, rows[i].offset.y, 1e-4f) << rows[i].what;
  }
  engine.time().setTimeScale(0.f);
  // A copy of the offset, so it can be compared after more frames have run at time scale 0.
  const glm::vec2 paused = meshes[0]->material().textureOffset();
  advance(1.0);
  EXPECT_EQ(meshes[0]->material().textureOffset(), paused) << "game time stands still";
}

}  // namespace
