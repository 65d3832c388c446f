#include "packages/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"

namespace tween {
namespace {

// Frame times add up in floating point; a tween due within this much has arrived.
constexpr double kTimeSlack = 1e-6;

// An angle difference brought into [-180, 180), so a turn goes the shorter way round.
float shorterTurn(float degrees) { return degrees - 360.f * std::floor((degrees + 180.f) / 360.f); }

}  // namespace

Tween::Tween(TweenKind kind, engine::SceneObject& object, const Axes& axes, float seconds,
             const TweenOptions& options)
    : object_(&object), life_(object.lifeToken()), duration_(std::max(0.f, seconds)), options_(options) {
  options_.delay = std::max(0.f, options_.delay);
  const std::optional<float>* given[] = {&axes.x, &axes.y, &axes.z};
  for (int i = 0; i < 3; ++i)
    if (*given[i]) {
      axes_ |= std::uint8_t(1u << i);
      to_[i] = **given[i];
    }
  switch (kind) {
    case TweenKind::MoveFrom: property_ = Property::Position; ends_ = Ends::Known; break;
    case TweenKind::MoveTo: property_ = Property::Position; ends_ = Ends::FromTarget; break;
    case TweenKind::ScaleFrom: property_ = Property::Scale; ends_ = Ends::Known; break;
    case TweenKind::ScaleTo: property_ = Property::Scale; ends_ = Ends::FromTarget; break;
    case TweenKind::ScaleBy: property_ = Property::Scale; ends_ = Ends::FromFactor; break;
    case TweenKind::PunchScale: property_ = Property::Scale; ends_ = Ends::FromCurrent; punch_ = true; break;
    case TweenKind::RotateTo: property_ = Property::Rotation; ends_ = Ends::FromTarget; break;
  }
  if (ends_ == Ends::Known) {  // a "from" kind: jump now, go back to where it was
    from_ = to_;
    to_ = read();
    write(from_);
  }
}

Tween::Tween(engine::SceneObject& owner, float from, float to, float seconds, const TweenOptions& options,
             std::function<void(float)> onValue)
    : object_(&owner),
      life_(owner.lifeToken()),
      property_(Property::Value),
      ends_(Ends::Known),
      axes_(1),
      duration_(std::max(0.f, seconds)),
      options_(options),
      from_(from, 0.f, 0.f),
      to_(to, 0.f, 0.f),
      onValue_(std::move(onValue)) {
  options_.delay = std::max(0.f, options_.delay);
}

void Tween::endWith(const engine::Tracked& other) {
  alsoLife_ = other.lifeToken();
  hasAlsoLife_ = true;
}

bool Tween::running() const {
  return !stopped_ && !life_.expired() && !object_->isDestroyed() && !(hasAlsoLife_ && alsoLife_.expired());
}

bool Tween::step(double now) {
  if (!running()) return false;
  const double elapsed = now - startedAt_ - double(options_.delay);
  if (elapsed < 0.0) return true;
  if (ends_ != Ends::Known) findEnds();
  bool finished = false;
  const float phase = phaseAt(elapsed, finished);
  if (finished)
    write(punch_ ? from_ : to_);  // exactly on the end, so "is it back at 1" tests hold
  else if (punch_)
    write(from_ + to_ * punchShape(phase));
  else
    write(from_ + (to_ - from_) * ease(options_.ease, phase));
  return !finished;
}

float Tween::phaseAt(double elapsed, bool& finished) const {
  if (duration_ <= 0.f) {  // nothing to run: the end at once, and no loop spinning in place
    finished = true;
    return 1.f;
  }
  if (options_.loop == LoopType::None) {
    finished = elapsed + kTimeSlack >= double(duration_);
    return finished ? 1.f : float(elapsed / double(duration_));
  }
  const double cycles = elapsed / double(duration_);
  const double whole = std::floor(cycles);
  const float within = float(cycles - whole);
  const bool backward = options_.loop == LoopType::PingPong && std::fmod(whole, 2.0) == 1.0;
  return backward ? 1.f - within : within;
}

void Tween::findEnds() {
  const glm::vec3 current = read();
  const glm::vec3 given = to_;
  from_ = current;
  to_ = current;
  for (int i = 0; i < 3; ++i) {
    if (!(axes_ & (1u << i))) continue;
    switch (ends_) {
      case Ends::FromTarget:
        to_[i] = property_ == Property::Rotation ? current[i] + shorterTurn(given[i] - current[i]) : given[i];
        break;
      case Ends::FromFactor: to_[i] = current[i] * given[i]; break;
      case Ends::FromCurrent: to_[i] = given[i]; break;  // a punch keeps its amount
      case Ends::Known: break;
    }
  }
  ends_ = Ends::Known;
}

glm::vec3 Tween::read() const {
  const engine::Transform& t = object_->transform();
  const bool local = options_.space == engine::Space::Local;
  switch (property_) {
    case Property::Position: return local ? t.localPosition() : t.position();
    case Property::Scale: return local ? t.localScale() : t.lossyScale();
    case Property::Rotation: return local ? t.localEulerAngles() : t.eulerAngles();
    case Property::Value: break;
  }
  return from_;
}

void Tween::write(const glm::vec3& v) {
  engine::Transform& t = object_->transform();
  const bool local = options_.space == engine::Space::Local;
  switch (property_) {
    case Property::Position: {
      glm::vec3 p = local ? t.localPosition() : t.position();
      for (int i = 0; i < 3; ++i)
        if (axes_ & (1u << i)) p[i] = v[i];
      local ? t.setLocalPosition(p) : t.setPosition(p);
      break;
    }
    case Property::Scale: {
      // A world scale is the local one times the parent's; a zero parent scale leaves it.
      const glm::vec3 parent = local || !t.parent() ? glm::vec3(1.f) : t.parent()->lossyScale();
      glm::vec3 s = t.localScale();
      for (int i = 0; i < 3; ++i)
        if ((axes_ & (1u << i)) && parent[i] != 0.f) s[i] = v[i] / parent[i];
      t.setLocalScale(s);
      break;
    }
    case Property::Rotation:
      // Axes not given hold the angles read at the start: Euler angles read back are not
      // unique, so re-reading them each step could flip the other axes.
      local ? t.setLocalEulerAngles(v) : t.setEulerAngles(v);
      break;
    case Property::Value:
      if (onValue_) onValue_(v.x);
      break;
  }
}

}  // namespace tween
