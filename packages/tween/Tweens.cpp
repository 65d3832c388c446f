#include "packages/tween/Tweens.h"

#include "engine/core/Log.h"
#include "engine/scene/Ref.h"
#include "packages/tween/TweenSystem.h"

namespace tween {
namespace {

TweenSystem* system() {
  TweenSystem* s = TweenSystem::current();
  if (!s) engine::Log::report(engine::LogLevel::Error, "tween: no tween system is running; nothing is animated");
  return s;
}

TweenHandle start(TweenKind kind, engine::SceneObject& object, const Axes& axes, float seconds,
                  const TweenOptions& options) {
  TweenSystem* s = system();
  return s ? TweenHandle(s->add(Tween(kind, object, axes, seconds, options))) : TweenHandle();
}

}  // namespace

TweenHandle moveFrom(engine::SceneObject& o, const Axes& from, float seconds, const TweenOptions& options) {
  return start(TweenKind::MoveFrom, o, from, seconds, options);
}

TweenHandle moveTo(engine::SceneObject& o, const Axes& to, float seconds, const TweenOptions& options) {
  return start(TweenKind::MoveTo, o, to, seconds, options);
}

TweenHandle scaleFrom(engine::SceneObject& o, const Axes& from, float seconds, const TweenOptions& options) {
  return start(TweenKind::ScaleFrom, o, from, seconds, options);
}

TweenHandle scaleTo(engine::SceneObject& o, const Axes& to, float seconds, const TweenOptions& options) {
  return start(TweenKind::ScaleTo, o, to, seconds, options);
}

TweenHandle scaleBy(engine::SceneObject& o, const Axes& factors, float seconds, const TweenOptions& options) {
  return start(TweenKind::ScaleBy, o, factors, seconds, options);
}

TweenHandle punchScale(engine::SceneObject& o, const Axes& amount, float seconds, const TweenOptions& options) {
  return start(TweenKind::PunchScale, o, amount, seconds, options);
}

TweenHandle rotateTo(engine::SceneObject& o, const Axes& degrees, float seconds, const TweenOptions& options) {
  return start(TweenKind::RotateTo, o, degrees, seconds, options);
}

TweenHandle value(engine::SceneObject& owner, float from, float to, float seconds, const TweenOptions& options,
                  std::function<void(float)> onStep) {
  TweenSystem* s = system();
  return s ? TweenHandle(s->add(Tween(owner, from, to, seconds, options, std::move(onStep)))) : TweenHandle();
}

TweenHandle fadeAlpha(engine::SceneObject& owner, TweenColorTarget& graphic, float from, float to, float seconds,
                      const TweenOptions& options) {
  TweenSystem* s = system();
  if (!s) return {};
  Tween fade(owner, from, to, seconds, options, [&graphic](float alpha) {
    glm::vec4 c = graphic.tweenColor();
    c.a = alpha;
    graphic.setTweenColor(c);
  });
  if (const auto* tracked = dynamic_cast<const engine::Tracked*>(&graphic)) fade.endWith(*tracked);
  return TweenHandle(s->add(std::move(fade)));
}

void stop(engine::SceneObject& object) {
  if (TweenSystem* s = TweenSystem::current()) s->stopAll(object);
}

bool isTweening(const engine::SceneObject& object) {
  const TweenSystem* s = TweenSystem::current();
  return s && s->isTweening(object);
}

}  // namespace tween
