/*
 * Turns each call into a Tween, hands it to the current system and wraps the returned id in a
 * handle. Starting without a system logs an error and gives an empty handle; stopping and asking
 * stay silent.
 */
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

}  // namespace

TweenHandle TransformTween::operator()(engine::SceneObject& object, const Axes& axes, float seconds,
                                       const TweenOptions& options) const {
  TweenSystem* s = system();
  // A "from" kind moves the object as soon as its Tween is constructed, so none is built without a
  // system and the object keeps its pose.
  return s ? TweenHandle(s->add(Tween(kind_, object, axes, seconds, options))) : TweenHandle();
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
  // The lambda above refers to the graphic without owning it. A tracked graphic ends the fade when
  // it goes; another kind has to outlive the fade.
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
