#pragma once

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

// Plays an AnimatorController on its object's subtree, each frame in game time (time scale
// 0 holds it: nothing moves and no transition is taken). The game sets named parameters;
// after each frame's step the animator takes the first transition out of its state whose
// conditions hold, consuming the triggers it tested, and cross-fades the two states' clips
// by weights that move from the old state to the new over the transition's duration. Only
// objects named by a clip are posed. Then the inverse-kinematics pass runs: its listeners
// set the goals, and each limb with a goal of some weight has its chain of three objects
// turned so that its end reaches the goal (TwoBoneIk.h).
class Animator : public Component {
 public:
  enum class Limb { LeftHand, RightHand };
  struct IkGoal {
    glm::vec3 position{0.f};      // world point for the hand
    glm::vec3 hint{0.f, -1.f, 0.f};  // world point the elbow bends toward
    float weight = 0.f;           // 0 keeps the animated pose, 1 reaches the goal
  };

  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller);

  // Starts over in the controller's first state with its parameters at their defaults.
  void setController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  // Parameters by name. One that the controller does not have, or of another type, is
  // reported (once a name) and reads as 0 / false.
  void setFloat(std::string_view name, float value);
  float getFloat(std::string_view name) const;
  void setInteger(std::string_view name, int value);
  int getInteger(std::string_view name) const;
  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;
  // A trigger stays set until a transition that tests it is taken, or it is reset.
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  bool isTriggerSet(std::string_view name) const;

  const std::string& currentState() const;
  // The state being faded into, or "" when no transition is running.
  const std::string& nextState() const;
  bool isInTransition() const { return next_ >= 0; }
  // How much of the pose comes from a state now: 1 for the current one outside a
  // transition, 1 - f and f for the two states f of the way through one, else 0.
  float stateWeight(std::string_view state) const;
  // Seconds of game time (times the state's speed) since the current state began.
  float stateTime() const { return time_; }

  // Back to the first state with every parameter at its default; the clips' objects are
  // found again (after the subtree changed).
  void rebind();

  // Moves the animator on by `seconds` of game time (the frame hook passes the frame's).
  void advance(float seconds);

  // The shoulder, elbow and hand of a limb, below this object or anywhere in the scene.
  void setIkChain(Limb limb, SceneObject& upper, SceneObject& middle, SceneObject& end);
  void setIkGoal(Limb limb, const IkGoal& goal);
  const IkGoal& ikGoal(Limb limb) const { return limbs_[std::size_t(limb)].goal; }
  // Called in each inverse-kinematics pass, after the pose and before the goals are
  // reached, while `owner` lives (a pass adds no passes).
  void onIkPass(const Tracked& owner, std::function<void(Animator&)> pass);

  void onFrame() override;

 private:
  struct Test {
    int parameter;
    AnimatorCondition::Mode mode;
    float threshold;
  };
  struct Way {
    int from;  // -1: any state
    int to;
    std::vector<Test> tests;
    float duration;
    std::optional<float> exitTime;
  };
  struct Binding {
    Ref<SceneObject> object;
    glm::vec3 restPosition{0.f};
    glm::quat restRotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 restScale{1.f};
    std::vector<const ClipTrack*> trackOfState;  // per state; null: the rest pose
  };
  struct Pose {
    glm::vec3 position;
    glm::quat rotation;
    glm::vec3 scale;
  };
  struct LimbChain {
    Ref<SceneObject> upper, middle, end;
    glm::quat upperRest{1.f, 0.f, 0.f, 0.f}, middleRest{1.f, 0.f, 0.f, 0.f};
    IkGoal goal;
  };
  struct IkPass {
    std::weak_ptr<const void> owner;
    std::function<void(Animator&)> pass;
  };

  int parameterIndex(std::string_view name, ParameterType type) const;
  int stateIndex(const std::string& name) const;
  void compile();
  void bind();
  bool holds(const Way& way) const;
  void takeTransitions();
  Pose poseOf(const Binding& b, int state, float time) const;
  void applyPose();
  void runIk();
  std::string describe() const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Way> ways_;
  std::vector<float> values_;
  std::vector<Binding> bindings_;
  bool bound_ = false;
  int current_ = 0;
  int next_ = -1;
  float time_ = 0.f;
  float nextTime_ = 0.f;
  float fade_ = 0.f;
  float fadeDuration_ = 0.f;
  LimbChain limbs_[2];
  std::vector<IkPass> ikPasses_;
  mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
