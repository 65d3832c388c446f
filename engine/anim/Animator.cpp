/*
 * Runs a state machine over animation clips and writes the resulting local poses to scene objects.
 * Setting a controller compiles its names to indices and resets the playback state; the objects
 * are looked up later, on the first advance that moves time. Each advance then moves the clocks,
 * ends a finished fade or looks for a new transition, writes the pose and finally runs inverse
 * kinematics on top of it. All parameter types share one float array, whose order matches the
 * controller's parameter list.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/anim/TwoBoneIk.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

const char* typeName(ParameterType t) {
  switch (t) {
    case ParameterType::Float: return "float";
    case ParameterType::Int: return "int";
    case ParameterType::Bool: return "bool";
    case ParameterType::Trigger: return "trigger";
  }
  return "?";
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { setController(std::move(controller)); }

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  compile();
  rebind();
}

std::string Animator::describe() const {
  return std::string("Animator") + (hasObject() ? " on \"" + object().name() + "\"" : "");
}

// Turns the controller's names into indices once, so a frame compares numbers only.
void Animator::compile() {
  // Order is kept from the controller, because takeTransitions takes the first way that fits.
  ways_.clear();
  if (!controller_) return;
  for (const AnimatorTransition& t : controller_->transitions) {
    Way way{t.from.empty() ? -1 : stateIndex(t.from), stateIndex(t.to), {}, std::max(t.duration, 0.f), t.exitTime};
    // A failed lookup also gives -1, the mark for any state. Without the check on `from`, a
    // misspelt source state would turn into a transition out of every state.
    bool usable = way.to >= 0 && (t.from.empty() || way.from >= 0);
    for (const AnimatorCondition& c : t.conditions) {
      const auto p = std::find_if(controller_->parameters.begin(), controller_->parameters.end(),
                                  [&](const AnimatorParameter& q) { return q.name == c.parameter; });
      if (p == controller_->parameters.end()) {
        usable = false;
        break;
      }
      way.tests.push_back({int(p - controller_->parameters.begin()), c.mode, c.threshold});
    }
    if (usable)
      ways_.push_back(std::move(way));
    else
      Log::report(LogLevel::Error, "Animator: the transition from \"" + t.from + "\" to \"" + t.to +
                                       "\" names a state or parameter the controller does not have; it is left out");
  }
}

int Animator::stateIndex(const std::string& name) const {
  const auto& states = controller_->states;
  const auto it = std::find_if(states.begin(), states.end(), [&](const AnimatorState& s) { return s.name == name; });
  return it == states.end() ? -1 : int(it - states.begin());
}

int Animator::parameterIndex(std::string_view name, ParameterType type) const {
  // The first parameter of that name decides: if its type differs, the search stops and the call
  // counts as a miss.
  if (controller_) {
    const auto& params = controller_->parameters;
    for (std::size_t i = 0; i < params.size(); ++i)
      if (params[i].name == name) {
        if (params[i].type == type) return int(i);
        break;
      }
  }
  // Keyed by name alone, so a second miss on the same name stays silent even when another type is
  // asked for. The set outlives a change of controller.
  if (reported_.find(name) == reported_.end()) {
    reported_.emplace(name);
    Log::report(LogLevel::Warning,
                describe() + ": no " + typeName(type) + " parameter \"" + std::string(name) + "\"");
  }
  return -1;
}

void Animator::setFloat(std::string_view name, float value) {
  if (int i = parameterIndex(name, ParameterType::Float); i >= 0) values_[std::size_t(i)] = value;
}
float Animator::getFloat(std::string_view name) const {
  const int i = parameterIndex(name, ParameterType::Float);
  return i >= 0 ? values_[std::size_t(i)] : 0.f;
}
void Animator::setInteger(std::string_view name, int value) {
  if (int i = parameterIndex(name, ParameterType::Int); i >= 0) values_[std::size_t(i)] = float(value);
}
int Animator::getInteger(std::string_view name) const {
  const int i = parameterIndex(name, ParameterType::Int);
  return i >= 0 ? int(values_[std::size_t(i)]) : 0;
}
void Animator::setBool(std::string_view name, bool value) {
  if (int i = parameterIndex(name, ParameterType::Bool); i >= 0) values_[std::size_t(i)] = value ? 1.f : 0.f;
}
bool Animator::getBool(std::string_view name) const {
  const int i = parameterIndex(name, ParameterType::Bool);
  return i >= 0 && values_[std::size_t(i)] != 0.f;
}
void Animator::setTrigger(std::string_view name) {
  if (int i = parameterIndex(name, ParameterType::Trigger); i >= 0) values_[std::size_t(i)] = 1.f;
}
void Animator::resetTrigger(std::string_view name) {
  if (int i = parameterIndex(name, ParameterType::Trigger); i >= 0) values_[std::size_t(i)] = 0.f;
}
bool Animator::isTriggerSet(std::string_view name) const {
  const int i = parameterIndex(name, ParameterType::Trigger);
  return i >= 0 && values_[std::size_t(i)] != 0.f;
}

const std::string& Animator::currentState() const {
  static const std::string none;
  return controller_ && !controller_->states.empty() ? controller_->states[std::size_t(current_)].name : none;
}

const std::string& Animator::nextState() const {
  static const std::string none;
  return next_ >= 0 ? controller_->states[std::size_t(next_)].name : none;
}

float Animator::stateWeight(std::string_view state) const {
  if (!controller_ || controller_->states.empty()) return 0.f;
  // A quarter of the way through a fade the next state weighs 0.25 and the current one 0.75; with
  // no fade running the current state has the full 1.
  const float f = next_ >= 0 ? (fadeDuration_ > 0.f ? fade_ / fadeDuration_ : 1.f) : 0.f;
  if (next_ >= 0 && controller_->states[std::size_t(next_)].name == state) return f;
  return controller_->states[std::size_t(current_)].name == state ? 1.f - f : 0.f;
}

// Leaves bindings_ filled on purpose: the next bind reads the rest poses from it. Limb chains,
// goals and pass listeners also stay. Objects keep their present pose until the next advance.
void Animator::rebind() {
  values_.clear();
  if (controller_)
    for (const AnimatorParameter& p : controller_->parameters) values_.push_back(p.defaultValue);
  current_ = 0;
  next_ = -1;
  time_ = nextTime_ = fade_ = fadeDuration_ = 0.f;
  bound_ = false;
}

// Finds every object a clip poses and keeps its rest pose, for the channels a clip leaves
// out: the pose it had when first found (after a rebind it may stand in an animated pose).
void Animator::bind() {
  bound_ = true;
  // From the old bindings only the object and its rest pose are read. Their track pointers may
  // belong to a controller that has since been replaced.
  std::vector<Binding> before = std::move(bindings_);
  bindings_.clear();
  if (!controller_ || !hasObject()) return;
  const auto& states = controller_->states;
  for (std::size_t s = 0; s < states.size(); ++s) {
    if (!states[s].clip) continue;
    for (const ClipTrack& track : states[s].clip->tracks) {
      SceneObject* o = track.path.empty() ? &object() : object().findChild(track.path);
      if (!o) {
        Log::report(LogLevel::Error, describe() + ": clip \"" + states[s].clip->name + "\" poses \"" + track.path +
                                         "\", which is not there");
        continue;
      }
      auto b = std::find_if(bindings_.begin(), bindings_.end(), [&](const Binding& x) { return x.object.get() == o; });
      if (b == bindings_.end()) {
        const Transform& t = o->transform();
        // One binding per object, however many states pose it, with a slot for each state. Slots
        // left null make that state show the rest pose.
        bindings_.push_back({o, t.localPosition(), t.localRotation(), t.localScale(),
                             std::vector<const ClipTrack*>(states.size(), nullptr)});
        b = bindings_.end() - 1;
        const auto known = std::find_if(before.begin(), before.end(), [&](const Binding& x) { return x.object.get() == o; });
        if (known != before.end()) {
          b->restPosition = known->restPosition;
          b->restRotation = known->restRotation;
          b->restScale = known->restScale;
        }
      }
      // Points into the clip's own track list, so that list must not be changed while the binding
      // is in use. If a clip names the same object twice, the later track wins.
      b->trackOfState[s] = &track;
    }
  }
}

// All tests must pass, and a way without tests holds at once. Bools and triggers are stored as 0
// or 1, which is why If and IfNot compare with zero.
bool Animator::holds(const Way& way) const {
  for (const Test& t : way.tests) {
    const float v = values_[std::size_t(t.parameter)];
    bool ok = false;
    switch (t.mode) {
      case AnimatorCondition::Mode::If: ok = v != 0.f; break;
      case AnimatorCondition::Mode::IfNot: ok = v == 0.f; break;
      case AnimatorCondition::Mode::Greater: ok = v > t.threshold; break;
      case AnimatorCondition::Mode::Less: ok = v < t.threshold; break;
      case AnimatorCondition::Mode::Equals: ok = v == t.threshold; break;
      case AnimatorCondition::Mode::NotEqual: ok = v != t.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::takeTransitions() {
  const AnimatorState& state = controller_->states[std::size_t(current_)];
  const float length = state.clip ? state.clip->length : 1.f;
  // Counts whole plays and is not wrapped: 3 seconds into a looping clip of length 2 gives 1.5, so
  // an exit time of 0.75 stays satisfied in later loops.
  const float played = length > 0.f ? time_ / length : 0.f;
  for (const Way& way : ways_) {
    // A way from a named state must start at the current one. A way from any state is skipped when
    // it leads to the current state, or it would restart that state each time its conditions held.
    if (way.from >= 0 ? way.from != current_ : way.to == current_) continue;
    if (way.exitTime && played < *way.exitTime) continue;
    if (!holds(way)) continue;
    // Done only once the way is certain to be taken, so a way that fails on another test or on its
    // exit time leaves its triggers set.
    for (const Test& t : way.tests)  // a trigger is used up by the transition it starts
      if (controller_->parameters[std::size_t(t.parameter)].type == ParameterType::Trigger)
        values_[std::size_t(t.parameter)] = 0.f;
    // Without a duration the switch is immediate and next_ stays -1, so a running fade has a
    // positive duration.
    if (way.duration <= 0.f) {
      current_ = way.to;
      time_ = 0.f;
    } else {
      next_ = way.to;
      nextTime_ = fade_ = 0.f;
      fadeDuration_ = way.duration;
    }
    return;
  }
}

void Animator::advance(float seconds) {
  // A zero step returns before the pose and the inverse kinematics, so while time stands still the
  // pass listeners are not called either.
  if (seconds <= 0.f || !controller_ || controller_->states.empty()) return;
  if (!bound_) bind();
  const auto& states = controller_->states;
  time_ += seconds * states[std::size_t(current_)].speed;
  if (next_ >= 0) {
    nextTime_ += seconds * states[std::size_t(next_)].speed;
    fade_ += seconds;
    if (fade_ >= fadeDuration_) {
      current_ = next_;
      // The new state carries on from the time it gathered during the fade, so its clip does not
      // jump back to the start.
      time_ = nextTime_;
      next_ = -1;
    }
  }
  // A running fade cannot be interrupted. One that ended just above allows the next transition in
  // this same step.
  if (next_ < 0) takeTransitions();
  applyPose();
  runIk();
}

Animator::Pose Animator::poseOf(const Binding& b, int state, float time) const {
  const ClipTrack* track = b.trackOfState[std::size_t(state)];
  if (!track) return {b.restPosition, b.restRotation, b.restScale};
  // A track is bound only for a state that has a clip, so the clip needs no null check here.
  const float t = controller_->states[std::size_t(state)].clip->clipTime(time);
  return {sample(track->position, t, b.restPosition), sample(track->rotation, t, b.restRotation),
          sample(track->scale, t, b.restScale)};
}

void Animator::applyPose() {
  // In the step that starts a fade this is 0, so the old state still shows alone. At 0.05 of a 0.2
  // second fade it is 0.25, and a position going from 0 to 4 is written as 1.
  const float f = next_ >= 0 && fadeDuration_ > 0.f ? fade_ / fadeDuration_ : 0.f;
  for (const Binding& b : bindings_) {
    SceneObject* o = b.object.get();
    // Objects destroyed since binding are skipped.
    if (!o) continue;
    Pose p = poseOf(b, current_, time_);
    if (next_ >= 0) {
      const Pose q = poseOf(b, next_, nextTime_);
      p = {p.position + (q.position - p.position) * f, nlerp(p.rotation, q.rotation, f),
           p.scale + (q.scale - p.scale) * f};
    }
    Transform& t = o->transform();
    t.setLocalPosition(p.position);
    t.setLocalRotation(p.rotation);
    t.setLocalScale(p.scale);
  }
}

void Animator::setIkChain(Limb limb, SceneObject& upper, SceneObject& middle, SceneObject& end) {
  LimbChain& c = limbs_[std::size_t(limb)];
  c.upper = &upper;
  c.middle = &middle;
  c.end = &end;
  // The rotations at the time of this call become the rest for joints no clip poses, so call it
  // before the joints are turned away from that rest. The limb's goal is left as it was.
  c.upperRest = upper.transform().localRotation();
  c.middleRest = middle.transform().localRotation();
}

void Animator::setIkGoal(Limb limb, const IkGoal& goal) { limbs_[std::size_t(limb)].goal = goal; }

void Animator::onIkPass(const Tracked& owner, std::function<void(Animator&)> pass) {
  ikPasses_.push_back({owner.lifeToken(), std::move(pass)});
}

void Animator::runIk() {
  // Dropped before the calls, so no listener runs after its owner has gone.
  std::erase_if(ikPasses_, [](const IkPass& p) { return p.owner.expired(); });
  // Listeners come before the solving so that goals they set count in this same step. A goal not
  // set again keeps its last value.
  for (const IkPass& p : ikPasses_) p.pass(*this);
  for (LimbChain& c : limbs_) {
    SceneObject *upper = c.upper.get(), *middle = c.middle.get(), *end = c.end.get();
    if (!upper || !middle || !end) continue;
    // Each pass starts from the animated pose: joints no clip poses go back to their rest.
    const auto posed = [&](const SceneObject* o) {
      return std::any_of(bindings_.begin(), bindings_.end(), [&](const Binding& b) { return b.object.get() == o; });
    };
    // applyPose does not rewrite these joints, so without the reset each solve would start from
    // the previous one's result, and a weight of 0 would leave the arm where it last reached.
    if (!posed(upper)) upper->transform().setLocalRotation(c.upperRest);
    if (!posed(middle)) middle->transform().setLocalRotation(c.middleRest);
    if (c.goal.weight > 0.f)
      solveTwoBoneIk(upper->transform(), middle->transform(), end->transform(), c.goal.position, c.goal.hint,
                     c.goal.weight);
  }
}

void Animator::onFrame() { advance(time().deltaTime()); }

}  // namespace engine
