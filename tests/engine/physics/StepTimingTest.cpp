/*
 * Checks that physics advances in fixed steps whatever the time scale, and that the same scene
 * gives the same result each time. The timing tests compare step counts and positions exactly,
 * because a changed time scale should alter when steps happen and not what they compute. The
 * determinism test builds its own engine twice and compares where a pile of boxes ends up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/BoxCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {

using engine::SceneObject;

class StepTiming : public physics_test::PhysicsFixture {
 protected:
  // Heights of a falling box, sampled every 10 physics steps, at a time scale, with frames
  // of 1/60 s real time.
  std::vector<float> fall(float timeScale, int samples) {
    // There is no floor. Eight samples are 80 steps or 1.6 s of game time, a fall of about 12.6 m
    // from 100.
    SceneObject& box = makeBox("Box", {0.f, 100.f, 0.f});
    engine.time().setTimeScale(timeScale);
    std::vector<float> heights;
    // The count is taken from where the world stands now, since several falls run in one test.
    std::uint64_t next = world.stepCount() + 10;
    // The loop ends by counting steps, so the time scale must be above 0.
    while (int(heights.size()) < samples) {
      runFrames(1);
      if (world.stepCount() >= next) {
        // A frame of 1/60 s is shorter than a step of 0.02 s, so at scales up to 1 a frame brings
        // at most one step and the count cannot jump past the sample point.
        EXPECT_EQ(world.stepCount(), next) << "no frame runs more steps than are due";
        heights.push_back(height(box));
        next += 10;
      }
    }
    return heights;
  }
};

TEST_F(StepTiming, TimeScaleZeroStopsPhysics) {
  SceneObject& box = makeBox("Box", {0.f, 10.f, 0.f});
  bodyOf(box).setVelocity({3.f, 0.f, 0.f});
  engine.time().setTimeScale(0.f);
  const std::uint64_t steps = world.stepCount();
  runSeconds(2.0);
  EXPECT_EQ(world.stepCount(), steps);
  // The comparison is exact: without a step, neither gravity nor the velocity of 3 may move the
  // box at all.
  EXPECT_EQ(box.transform().position(), glm::vec3(0.f, 10.f, 0.f));
  EXPECT_EQ(bodyOf(box).velocity(), glm::vec3(3.f, 0.f, 0.f)) << "and holds the motion for later";
}

TEST_F(StepTiming, SlowMotionSlowsEvenlyAndFollowsTheSamePath) {
  const std::vector<float> normal = fall(1.f, 8);
  // TearDown is called by hand between runs, on top of the framework's own call at the end. It
  // must therefore bear repeating and leave engine and world usable.
  TearDown();
  for (float scale : {0.3f, 0.15f}) {
    const double before = engine.time().realSinceStart();
    const std::uint64_t stepsBefore = world.stepCount();
    EXPECT_EQ(fall(scale, 8), normal) << "the same steps, only further apart in real time, at " << scale;
    const double real = engine.time().realSinceStart() - before;
    // Each fall is 1.6 s of game time, which takes about 5.3 s of real time at 0.3 and 10.7 s at
    // 0.15. The tolerance allows for runs ending on whole frames.
    const double game = double(world.stepCount() - stepsBefore) * engine::Time::kPhysicsStep;
    EXPECT_NEAR(game / real, scale, 0.02) << "physics runs at the time scale";
    TearDown();
  }
}

// A pile of boxes in a fresh engine, run for three seconds: where they ended up.
std::vector<glm::vec3> pileUp() {
  // The engine lives for this call alone, so nothing carries over from one pile to the next. The
  // caller is a plain TEST, with no fixture engine beside it.
  engine::Engine e;
  e.addModule<engine::PhysicsWorld>();
  SceneObject& floor = SceneObject::create("Floor");
  floor.transform().setPosition({0.f, -0.5f, 0.f});
  floor.add<engine::BoxCollider>(glm::vec3(50.f, 1.f, 50.f));
  std::vector<SceneObject*> boxes;
  for (int i = 0; i < 20; ++i) {
    SceneObject& box = SceneObject::create("Box");
    // The offsets repeat every 4 boxes in x and every 3 in z, which makes an uneven tower with
    // many contacts. Box 5, for instance, starts at (0.3, 6.5, 0.4).
    box.transform().setPosition({0.3f * float(i % 4), 1.f + 1.1f * float(i), 0.2f * float(i % 3)});
    box.add<engine::BoxCollider>();
    box.add<engine::RigidBody>();
    boxes.push_back(&box);
  }
  for (int i = 0; i < 150; ++i) e.frame(engine::Time::kPhysicsStep);
  std::vector<glm::vec3> poses;
  for (SceneObject* b : boxes) poses.push_back(b->transform().position());
  return poses;
}

TEST(PhysicsDeterminism, TheSameSceneRunsTheSameWayTwice) {
  const std::vector<glm::vec3> first = pileUp();
  // Exact equality, with no tolerance: a small difference in the order of contacts could grow into
  // a visibly different pile.
  EXPECT_EQ(pileUp(), first);
  EXPECT_NE(first.front(), first.back()) << "the boxes really moved and spread";
}

}  // namespace
