/*
 * Drives a capsule-shaped character mover over floors, slopes, steps, walls and edges and checks
 * where it ends up. A Walker component asks the mover for one displacement per physics step and
 * gathers the contact flags that come back, while the tests set its direction, let time run and
 * read the position of its feet. The object's origin lies at the bottom of the capsule, so heights
 * compare directly with the ground. Expected places follow from box faces, the capsule's radius of
 * 0.4 and the default speed of 3 m/s.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <memory>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/MeshCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {

using engine::CharacterMover;
using engine::SceneObject;

// Walks its mover each physics step the way the on-foot character does: a set direction
// and speed along the ground, gravity gathering only while in the air.
class Walker : public engine::Component {
 public:
  glm::vec3 direction{0.f};
  float speed = 3.f;
  float fallSpeed = 0.f;
  // Contact flags gathered over all steps so far. They are not cleared between steps, so a touch
  // that lasted a single step can still be seen at the end.
  unsigned touched = 0;

  // Needs a CharacterMover on the same object, since the lookup is dereferenced unchecked. The y
  // of direction is ignored: vertical motion comes from fallSpeed alone.
  void onPhysicsStep() override {
    auto& mover = *object().get<CharacterMover>();
    const float dt = engine::time().deltaTime();
    // Reset comes before gravity is added, so a standing character still asks for a tiny downward
    // move in each step, yet gathers no speed to carry over an edge.
    if (mover.isGrounded()) fallSpeed = 0.f;
    fallSpeed -= 9.81f * dt;
    // The mover takes a distance and not a velocity, hence the multiplication by dt.
    touched |= mover.move(glm::vec3(direction.x * speed, fallSpeed, direction.z * speed) * dt);
  }
};

// A slope rising along +z from (z 0, y 0) over `length`, then a flat top 5 m long.
std::shared_ptr<engine::TriangleMesh> ramp(float length, float rise, float width = 6.f) {
  auto m = std::make_shared<engine::TriangleMesh>();
  const float w = width * 0.5f;
  m->vertices = {{-w, 0.f, 0.f}, {w, 0.f, 0.f}, {-w, rise, length}, {w, rise, length}, {-w, rise, length + 5.f},
                 {w, rise, length + 5.f}};
  // Two triangles make the slope and two the top. All are wound so that (b - a) x (c - a) points
  // upwards, so the walkable side is their front; keep that order when changing vertices.
  m->indices = {0, 2, 1, 1, 2, 3, 2, 4, 3, 3, 4, 5};
  return m;
}

class Mover : public physics_test::PhysicsFixture {
 protected:
  // Half the height, 0.9, is used as the centre, which puts the capsule's lowest point at the
  // object's position. The mover is added before the Walker that depends on it.
  Walker& makeCharacter(const glm::vec3& feet) {
    SceneObject& c = SceneObject::create("Character");
    c.transform().setPosition(feet);
    auto& mover = c.add<CharacterMover>(0.4f, 1.8f);
    mover.setCenter({0.f, 0.9f, 0.f});
    return c.add<Walker>();
  }
  static CharacterMover& moverOf(Walker& w) { return *w.object().get<CharacterMover>(); }
  static glm::vec3 feet(Walker& w) { return w.object().transform().position(); }
};

TEST_F(Mover, StandsOnTheFloorJustClearOfIt) {
  makeFloor();
  Walker& walker = makeCharacter({0.f, 0.5f, 0.f});
  simulate(1.0);
  EXPECT_TRUE(moverOf(walker).isGrounded());
  // It comes to rest a skin's width above the floor and not on it, so the gap is read from the
  // mover instead of being written as a number.
  EXPECT_NEAR(feet(walker).y, moverOf(walker).skinWidth, 0.01f);
  EXPECT_NE(walker.touched & CharacterMover::Below, 0u);
}

struct SlopeCase {
  float degrees;
  bool climbs;
};

class Slopes : public Mover, public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(Slopes, ClimbsWalkableSlopesAndIsStoppedBySteepOnes) {
  const SlopeCase& c = GetParam();
  makeFloor();
  const float length = 8.f;
  // Over 8 m this gives a rise of about 1.4 m at 10 degrees, 4.6 m at 30 and 13.9 m at 60.
  const float rise = length * std::tan(glm::radians(c.degrees));
  SceneObject& slope = SceneObject::create("Ramp");
  slope.transform().setPosition({0.f, 0.f, 2.f});
  slope.add<engine::MeshCollider>(ramp(length, rise));
  Walker& walker = makeCharacter({0.f, 0.05f, 0.f});
  walker.direction = {0.f, 0.f, 1.f};
  // At 3 m/s it gets no further than z = 12. That is enough to pass the slope's end at z = 10 and
  // still short of z = 15, where the flat top ends.
  simulate(4.0);
  const glm::vec3 p = feet(walker);
  if (c.climbs) {
    EXPECT_GT(p.z, 2.f + length) << "up on the top";
    EXPECT_NEAR(p.y, rise, 0.1f);
    EXPECT_TRUE(moverOf(walker).isGrounded());
  } else {
    EXPECT_LT(p.z, 2.6f) << "held at the foot of the slope";
    EXPECT_LT(p.y, 0.5f);
  }
}

INSTANTIATE_TEST_SUITE_P(Physics, Slopes, ::testing::Values(SlopeCase{10.f, true}, SlopeCase{30.f, true},
                                                            SlopeCase{60.f, false}));

TEST_F(Mover, StopsAtAWallAndSlidesAlongIt) {
  makeFloor();
  makeBox("Wall", {0.f, 1.5f, 3.f}, {20.f, 3.f, 1.f}, 0.f);
  Walker& walker = makeCharacter({0.f, 0.05f, 0.f});
  walker.direction = {0.f, 0.f, 1.f};
  simulate(2.0);
  // The wall is centred at z = 3 and 1 m thick, so its near face is at 2.5. The capsule's axis
  // stays back by its radius plus the skin.
  EXPECT_NEAR(feet(walker).z, 2.5f - 0.4f - moverOf(walker).skinWidth, 0.02f) << "against the wall's face";
  EXPECT_NE(walker.touched & CharacterMover::Sides, 0u);
  // The Walker still asks for 3 m/s towards the wall, so this shows that velocity() tells the
  // motion achieved and not the one requested.
  EXPECT_LT(std::fabs(moverOf(walker).velocity().z), 0.05f);

  walker.direction = glm::normalize(glm::vec3(1.f, 0.f, 1.f));
  const float x = feet(walker).x;
  simulate(1.0);
  // The diagonal is split evenly: the part into the wall is lost and the part along it, 3 * 0.707
  // or about 2.12 m/s, remains in full.
  EXPECT_NEAR(feet(walker).x - x, 3.f * std::sqrt(0.5f), 0.1f) << "along the wall, at the speed's share along it";
  EXPECT_LT(feet(walker).z, 2.5f - 0.4f);
}

TEST_F(Mover, ClimbsAStepLowerThanItsStepOffsetOnly) {
  for (const auto& [step, climbs] : {std::pair{0.2f, true}, std::pair{0.5f, false}}) {
    SCOPED_TRACE(step);
    SceneObject& floor = makeFloor();
    // The block rests on the floor with its top at the step's height and its front face at z = 3.
    // In 2.5 s the walker could cover 7.5 m, so a low step leaves it well up on the block, whose
    // far end is at z = 9.
    SceneObject& block = makeBox("Step", {0.f, step * 0.5f, 6.f}, {10.f, step, 6.f}, 0.f);
    Walker& walker = makeCharacter({0.f, 0.05f, 0.f});
    walker.direction = {0.f, 0.f, 1.f};
    simulate(2.5);
    if (climbs) {
      EXPECT_GT(feet(walker).z, 4.f);
      EXPECT_NEAR(feet(walker).y, step, 0.05f);
    } else {
      EXPECT_LT(feet(walker).z, 3.f);
      EXPECT_NEAR(feet(walker).y, 0.f, 0.05f);
    }
    // The next height is tried in the same places, so this floor, block and character are removed
    // and a frame is run before it starts.
    for (SceneObject* o : {&floor, &block, &walker.object()}) o->destroy();
    runFrames(1, 0.f);
  }
}

TEST_F(Mover, FallsFromAnEdgeAndLandsBelow) {
  makeFloor();
  makeBox("Platform", {0.f, 1.f, 0.f}, {4.f, 2.f, 4.f}, 0.f);
  Walker& walker = makeCharacter({0.f, 2.05f, 0.f});
  simulate(0.5);
  ASSERT_TRUE(moverOf(walker).isGrounded());
  ASSERT_NEAR(feet(walker).y, 2.f, 0.05f);
  walker.direction = {0.f, 0.f, 1.f};
  bool fell = false;
  for (int i = 0; i < 100 && !fell; ++i) {
    simulateSteps(1);
    // Leaving the ground counts only beyond the platform's edge at z = 2. The loop gives up after
    // 100 steps if that does not happen.
    fell = !moverOf(walker).isGrounded() && feet(walker).z > 2.f;
  }
  ASSERT_TRUE(fell) << "walking off the edge leaves the ground";
  walker.direction = glm::vec3(0.f);
  simulate(0.2);
  // In 0.2 s a fall from rest covers about 0.2 m and reaches about 2 m/s, which is just enough for
  // this bound and the next.
  EXPECT_LT(feet(walker).y, 1.9f) << "and it drops";
  EXPECT_LT(moverOf(walker).velocity().y, -1.f);
  simulate(1.5);
  EXPECT_TRUE(moverOf(walker).isGrounded());
  EXPECT_NEAR(feet(walker).y, 0.f, 0.05f) << "on the floor below";
}

TEST_F(Mover, RadiusAndHeightChangeAtRunTimeAndDisablingTakesItOut) {
  makeFloor();
  Walker& walker = makeCharacter({0.f, 0.05f, 0.f});
  CharacterMover& mover = moverOf(walker);
  engine::RaycastHit hit;
  // A ray from the side at the capsule's middle.
  const auto sideHit = [&] {
    const float y = walker.object().transform().position().y + mover.center().y;
    return world.raycast({-5.f, y, 0.f}, {1.f, 0.f, 0.f}, hit) ? hit.distance : -1.f;
  };
  EXPECT_NEAR(sideHit(), 5.f - 0.4f, 0.01f);
  mover.setRadius(2.f);
  mover.setHeight(20.f);
  mover.setCenter({0.f, 10.f, 0.f});
  // The radius of 2 leaves 5 - 2 = 3. The centre is raised to half the new height, which keeps the
  // capsule's foot where it was.
  EXPECT_NEAR(sideHit(), 3.f, 0.01f);

  mover.setEnabled(false);
  EXPECT_LT(sideHit(), 0.f) << "a disabled mover is out of the world";
  const glm::vec3 before = feet(walker);
  EXPECT_EQ(mover.move({1.f, 0.f, 0.f}), CharacterMover::None);
  EXPECT_EQ(feet(walker), before) << "and does not move";
  // Size is changed while the mover is out of the world, so enabling it has to build the shape
  // from the new values. The centre stays at 10, so the tiny shape hangs high above the floor and
  // a 0.1 move down meets nothing.
  mover.setRadius(0.f);
  mover.setHeight(0.f);
  mover.setEnabled(true);
  EXPECT_NEAR(sideHit(), 5.f, 0.01f) << "a mover shrunk to nothing still has a point of a shape";
  EXPECT_EQ(mover.move({0.f, -0.1f, 0.f}) & CharacterMover::Below, 0u) << "and moves, falling";
}

TEST_F(Mover, IsPushedOutOfWhatMovesIntoIt) {
  makeFloor();
  Walker& walker = makeCharacter({0.f, 0.05f, 0.f});
  simulate(0.2);
  SceneObject& door = makeBox("Door", {0.f, 1.f, 2.f}, {4.f, 2.f, 1.f});
  bodyOf(door).setKinematic(true);
  door.transform().setPosition({0.f, 1.f, 0.6f});  // its face now 0.3 into the capsule
  simulate(0.2);
  // The door's face is at 0.6 - 0.5 = 0.1 and the capsule needs its radius in front of that, so it
  // ends at -0.3. The Walker asks for no sideways motion, so the whole shift comes from the push.
  EXPECT_NEAR(feet(walker).z, 0.1f - 0.4f, 0.03f) << "out in front of the face";
  EXPECT_TRUE(moverOf(walker).isGrounded());
}

TEST_F(Mover, EntersTriggerVolumes) {
  makeFloor();
  makeTrigger("Star", {0.f, 1.f, 3.f}, {1.f, 1.f, 1.f}, "Star");
  Walker& walker = makeCharacter({0.f, 0.05f, 0.f});
  auto& log = walker.object().add<physics_test::ContactLog>();
  walker.direction = {0.f, 0.f, 1.f};
  // Six metres of walking carry it through the volume, which spans z = 2.5 to 3.5, and out on the
  // far side.
  simulate(2.0);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"enter:Star", "exit:Star"}));
}

}  // namespace
