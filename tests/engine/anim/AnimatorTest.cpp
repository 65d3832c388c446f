// The animator: transitions on parameters, triggers used once, cross-fades by weight,
// clips posing child objects, game time (frozen at time scale 0), and the IK pass.
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/SceneObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorCondition;
using engine::AnimatorController;
using engine::ParameterType;
using engine::SceneObject;
using glm::vec3;
using Mode = AnimatorCondition::Mode;

// A clip that holds the "Arm" child at one height.
std::shared_ptr<AnimationClip> armAt(const char* name, float y, float length = 1.f, bool loop = true) {
  auto c = std::make_shared<AnimationClip>();
  c->name = name;
  c->length = length;
  c->loop = loop;
  // A single position key gives the same height at every clip time, so the arm's height alone
  // tells which state is posing it, or how two are mixed. The name is a path from the animator's
  // object down to the child.
  c->tracks.push_back({"Arm", {{0.f, vec3(0.f, y, 0.f)}}, {}, {}});
  return c;
}

// Builds a rider with one child, "Arm", and steps the engine in fixed frames. The animator is
// added by each test, because it needs that test's controller.
class Animating : public testing_support::EngineFixture {
 protected:
  // A power of two has no rounding error in a float, so 0.5 s is exactly 8 frames and a transition
  // falls on the frame the tests expect.
  static constexpr float kStep = 0.0625f;  // frames of 1/16 s: the times below add up exactly

  Animating() {
    rider = &SceneObject::create("Rider");
    arm = &SceneObject::create("Arm", rider);
  }
  Animator& animate(AnimatorController c) {
    return rider->add<Animator>(std::make_shared<const AnimatorController>(std::move(c)));
  }
  void run(float seconds) { runSeconds(seconds, kStep); }
  float armHeight() const { return arm->transform().localPosition().y; }

  SceneObject* rider = nullptr;
  SceneObject* arm = nullptr;
};

TEST_F(Animating, TransitionsFollowTheirParameters) {
  const struct {
    const char* what;
    engine::AnimatorParameter parameter;
    AnimatorCondition condition;
    // For Greater and Less the refused value is the threshold itself, which pins the comparison as
    // strict: 0.5 does not pass "greater than 0.5". Parameters whose default would already meet
    // the condition are given another start value, such as 1 for "Speed" below 0.2.
    void (*notYet)(Animator&);  // sets a value the condition refuses
    void (*now)(Animator&);     // and one it accepts
  } cases[] = {
      {"a float above its threshold", {"Speed", ParameterType::Float}, {"Speed", Mode::Greater, 0.5f},
       [](Animator& a) { a.setFloat("Speed", 0.5f); }, [](Animator& a) { a.setFloat("Speed", 0.6f); }},
      {"a float below its threshold", {"Speed", ParameterType::Float, 1.f}, {"Speed", Mode::Less, 0.2f},
       [](Animator& a) { a.setFloat("Speed", 0.2f); }, [](Animator& a) { a.setFloat("Speed", 0.1f); }},
      {"an int equal to its threshold", {"Gear", ParameterType::Int}, {"Gear", Mode::Equals, 3.f},
       [](Animator& a) { a.setInteger("Gear", 2); }, [](Animator& a) { a.setInteger("Gear", 3); }},
      {"an int other than its threshold", {"Gear", ParameterType::Int}, {"Gear", Mode::NotEqual, 0.f},
       [](Animator& a) { a.setInteger("Gear", 0); }, [](Animator& a) { a.setInteger("Gear", -1); }},
      {"a bool set", {"Fall", ParameterType::Bool}, {"Fall", Mode::If},
       [](Animator& a) { a.setBool("Fall", false); }, [](Animator& a) { a.setBool("Fall", true); }},
      {"a bool clear", {"Grounded", ParameterType::Bool, 1.f}, {"Grounded", Mode::IfNot},
       [](Animator& a) { a.setBool("Grounded", true); }, [](Animator& a) { a.setBool("Grounded", false); }},
  };
  for (const auto& c : cases) {
    AnimatorController ctrl;
    ctrl.parameters = {c.parameter};
    ctrl.states = {{"Idle", armAt("Idle", 0.f)}, {"Moving", armAt("Moving", 1.f)}};
    // With a fade of 0 s the switch is complete in the frame that sees the condition, so a single
    // frame is enough below for both the state and the pose.
    ctrl.transitions = {{"Idle", "Moving", {c.condition}, 0.f, {}}};
    Animator& a = animate(ctrl);
    c.notYet(a);
    run(0.5f);
    EXPECT_EQ(a.currentState(), "Idle") << c.what;
    c.now(a);
    run(kStep);
    EXPECT_EQ(a.currentState(), "Moving") << c.what;
    EXPECT_EQ(armHeight(), 1.f) << c.what << ": the new state's clip poses the arm";
    // The animator goes with its rider. Each case needs a new pair, as the next controller has
    // other parameters and must start in "Idle".
    a.object().destroy();
    rider = &SceneObject::create("Rider");
    arm = &SceneObject::create("Arm", rider);
  }
}

TEST_F(Animating, ATriggerIsUsedOnceByTheTransitionThatFiresOnIt) {
  AnimatorController ctrl;
  ctrl.parameters = {{"Jump", ParameterType::Trigger}};
  ctrl.states = {{"Idle", armAt("Idle", 0.f)}, {"Jump", armAt("Jump", 2.f, 0.5f, false)}};
  // The way back has no condition, only the exit time 1, meaning one full play of the clip: 0.5 s,
  // or 8 frames. Without it the state would stay at "Jump".
  ctrl.transitions = {{"Idle", "Jump", {{"Jump", Mode::If}}, 0.f, {}},
                      {"Jump", "Idle", {}, 0.f, 1.f}};  // back when the jump has played once
  Animator& a = animate(ctrl);
  a.setTrigger("Jump");
  run(kStep);
  EXPECT_EQ(a.currentState(), "Jump");
  EXPECT_FALSE(a.isTriggerSet("Jump")) << "the transition used it up";
  run(0.5f);
  EXPECT_EQ(a.currentState(), "Idle");
  run(1.f);
  EXPECT_EQ(a.currentState(), "Idle") << "one trigger, one jump";

  // Set while no transition tests it, it waits for one that does; a reset one never fires.
  a.setTrigger("Jump");
  run(kStep);
  ASSERT_EQ(a.currentState(), "Jump");
  // No transition out of "Jump" tests the trigger, so it stays set. Of the 9 frames that follow, 8
  // finish the jump and return to "Idle", and the ninth uses the trigger for a second jump.
  a.setTrigger("Jump");
  run(0.5f + kStep);
  EXPECT_EQ(a.currentState(), "Jump") << "back in Idle, the waiting trigger jumped again at once";
  // Set and reset with no frame between, so no transition ever sees it. The second is long enough
  // for the jump under way to end and for a wrong third one to show.
  a.setTrigger("Jump");
  a.resetTrigger("Jump");
  run(1.f);
  EXPECT_EQ(a.currentState(), "Idle");
}

TEST_F(Animating, ACrossFadeMovesTheWeightAndThePoseFromOneStateToTheOther) {
  AnimatorController ctrl;
  ctrl.parameters = {{"Wave", ParameterType::Bool}};
  ctrl.states = {{"Idle", armAt("Idle", 0.f)}, {"Wave", armAt("Wave", 2.f)}};
  ctrl.transitions = {{"Idle", "Wave", {{"Wave", Mode::If}}, 1.f, {}}};
  Animator& a = animate(ctrl);
  a.setBool("Wave", true);
  // This frame only starts the fade, with the new state still at weight 0. The 1 s is counted from
  // the next frame on: 0.25 s gives weight 0.25 and a height of 0.75 * 0 + 0.25 * 2 = 0.5.
  run(kStep);  // the transition starts
  ASSERT_TRUE(a.isInTransition());
  EXPECT_EQ(a.nextState(), "Wave");
  run(0.25f);
  EXPECT_NEAR(a.stateWeight("Idle"), 0.75f, 1e-4f);
  EXPECT_NEAR(a.stateWeight("Wave"), 0.25f, 1e-4f);
  EXPECT_NEAR(armHeight(), 0.5f, 1e-4f) << "a quarter of the way from 0 to 2";
  run(0.5f);
  EXPECT_NEAR(a.stateWeight("Wave"), 0.75f, 1e-4f);
  EXPECT_NEAR(armHeight(), 1.5f, 1e-4f);
  run(0.25f);
  EXPECT_FALSE(a.isInTransition());
  EXPECT_EQ(a.currentState(), "Wave");
  EXPECT_EQ(a.stateWeight("Wave"), 1.f);
  EXPECT_EQ(a.stateWeight("Idle"), 0.f);
  EXPECT_EQ(armHeight(), 2.f);
}

TEST_F(Animating, ClipsRunInGameTimeAndStandStillAtTimeScaleZero) {
  auto swing = std::make_shared<AnimationClip>();
  swing->name = "Swing";
  swing->length = 2.f;
  // Up to 4 in the first second and down again in the next, so the height at 0.5 s is 2. The
  // rotation runs evenly from 0 to 90 degrees over 2 s, which gives 22.5 degrees at the same
  // moment.
  swing->tracks.push_back({"Arm", {{0.f, vec3(0.f)}, {1.f, vec3(0.f, 4.f, 0.f)}, {2.f, vec3(0.f)}}, {}, {}});
  swing->tracks.back().rotationKeys({{0.f, vec3(0.f)}, {2.f, vec3(0.f, 90.f, 0.f)}});
  AnimatorController ctrl;
  ctrl.parameters = {{"Stop", ParameterType::Trigger}};
  // A state may have no clip; "Still" is only there as somewhere to go if a transition wrongly
  // fires.
  ctrl.states = {{"Swing", swing}, {"Still", nullptr}};
  ctrl.transitions = {{"Swing", "Still", {{"Stop", Mode::If}}, 0.f, {}}};
  Animator& a = animate(ctrl);
  run(0.5f);
  EXPECT_NEAR(armHeight(), 2.f, 1e-4f) << "halfway to the key at 1 s";
  EXPECT_NEAR(arm->transform().localEulerAngles().y, 22.5f, 1e-3f);

  engine.time().setTimeScale(0.f);
  a.setTrigger("Stop");
  run(3.f);
  EXPECT_NEAR(armHeight(), 2.f, 1e-4f) << "frozen";
  EXPECT_NEAR(a.stateTime(), 0.5f, 1e-4f);
  EXPECT_EQ(a.currentState(), "Swing") << "no transition while frozen";

  engine.time().setTimeScale(0.5f);  // slow motion: 1 s of frames is 0.5 s of the clip
  // The trigger set during the freeze is still waiting and would fire in the first moving frame,
  // so it is cleared before time goes on. The clip then continues from 0.5 s and reaches 1 s, its
  // highest key.
  a.resetTrigger("Stop");
  run(1.f);
  EXPECT_NEAR(a.stateTime(), 1.f, 1e-4f);
  EXPECT_NEAR(armHeight(), 4.f, 1e-4f);
  engine.time().setTimeScale(1.f);
  run(1.5f);
  EXPECT_NEAR(armHeight(), 2.f, 1e-4f) << "looped: 2.5 s is 0.5 s into the second round";
}

TEST_F(Animating, RebindGoesBackToTheFirstStateAndTheDefaults) {
  AnimatorController ctrl;
  ctrl.parameters = {{"Fall", ParameterType::Bool}, {"Speed", ParameterType::Float, 0.3f}};
  ctrl.states = {{"Idle", armAt("Idle", 0.f)}, {"Falling", armAt("Falling", -1.f)}};
  ctrl.transitions = {{"", "Falling", {{"Fall", Mode::If}}, 0.f, {}}};  // from any state
  Animator& a = animate(ctrl);
  a.setBool("Fall", true);
  a.setFloat("Speed", 4.f);
  run(0.5f);
  ASSERT_EQ(a.currentState(), "Falling");
  // No frame is run after this call, so the state and the parameters must be back as soon as it
  // returns. "Fall" has to be cleared too, or the any-state transition would fire again in the
  // next frame.
  a.rebind();
  EXPECT_EQ(a.currentState(), "Idle");
  EXPECT_FALSE(a.getBool("Fall"));
  EXPECT_EQ(a.getFloat("Speed"), 0.3f);
}

TEST_F(Animating, UnknownParametersAndObjectsAreReportedOnce) {
  testing_support::LogCapture log;
  AnimatorController ctrl;
  ctrl.parameters = {{"Speed", ParameterType::Float}};
  auto clip = armAt("Reach", 1.f);
  // The rider's "Arm" has no child called "Hand", so this track has nothing to pose. The track
  // made by armAt comes before it and must still work.
  clip->tracks.push_back({"Arm/Hand", {{0.f, vec3(1.f)}}, {}, {}});
  ctrl.states = {{"Reach", clip}};
  Animator& a = animate(ctrl);
  for (int i = 0; i < 3; ++i) a.setFloat("Sped", 1.f);
  // "Speed" exists, but as a float. The call is reported as if there were no such parameter, and
  // the value stays at its default of 0, not 2.
  a.setInteger("Speed", 2);  // the wrong type
  run(kStep);
  EXPECT_EQ(log.count("Animator on \"Rider\": no float parameter \"Sped\""), 1) << log.all();
  EXPECT_EQ(log.count("Animator on \"Rider\": no int parameter \"Speed\""), 1) << log.all();
  EXPECT_EQ(log.count("Animator on \"Rider\": clip \"Reach\" poses \"Arm/Hand\", which is not there"), 1) << log.all();
  EXPECT_EQ(a.getFloat("Speed"), 0.f);
  EXPECT_EQ(armHeight(), 1.f) << "the tracks that are there still play";
}

// Adds a straight arm of two 0.3 pieces along x, starting 1.5 above the rider. Unposed, the hand
// is at (0.6, 1.5, 0). These joints are separate from "Arm", so the clip never moves them.
class ReachingArm : public Animating {
 protected:
  ReachingArm() {
    shoulder = &SceneObject::create("Shoulder", rider);
    shoulder->transform().setLocalPosition({0.f, 1.5f, 0.f});
    elbow = &SceneObject::create("Elbow", shoulder);
    elbow->transform().setLocalPosition({0.3f, 0.f, 0.f});
    hand = &SceneObject::create("Hand", elbow);
    hand->transform().setLocalPosition({0.3f, 0.f, 0.f});
  }
  SceneObject *shoulder = nullptr, *elbow = nullptr, *hand = nullptr;
};

TEST_F(ReachingArm, TheIkPassLetsTheHandReachItsGoalOnTopOfTheAnimatedPose) {
  AnimatorController ctrl;
  ctrl.states = {{"Ride", armAt("Ride", 0.f)}};
  Animator& a = animate(ctrl);
  a.setIkChain(Animator::Limb::RightHand, *shoulder, *elbow, *hand);
  // About 0.49 from the shoulder and so within the arm's length of 0.6: the hand can reach it
  // exactly, but only with the elbow bent.
  const vec3 grip(0.4f, 1.3f, 0.2f);
  bool ikOn = true;
  // The callback holds ikOn by reference and sets the goal anew in each pass, so changing the
  // variable later takes effect in the next frame.
  a.onIkPass(*rider, [&](Animator& an) {
    an.setIkGoal(Animator::Limb::RightHand, {grip, vec3(0.f, 0.f, -1.f), ikOn ? 1.f : 0.f});
  });
  run(kStep);
  const vec3 reached = hand->transform().position();
  EXPECT_NEAR(glm::distance(reached, grip), 0.f, 1e-4f);
  // Eight more frames on the already bent arm. If each pass added its turn to the last result, the
  // hand would drift off the goal.
  run(0.5f);
  EXPECT_NEAR(glm::distance(hand->transform().position(), grip), 0.f, 1e-4f) << "the same every frame";
  // No track poses the three joints, so nothing in the clip would straighten the arm. The animator
  // itself has to give them back the pose they had before the IK pass.
  ikOn = false;
  run(kStep);
  EXPECT_NEAR(glm::distance(hand->transform().position(), vec3(0.6f, 1.5f, 0.f)), 0.f, 1e-4f)
      << "with no weight the arm is back in its own pose";
}

}  // namespace
