/*
 * Moves a platform to and fro by two methods that book each other: moveOut starts a leg and books
 * moveBack, which does the same in return. The booked call doubles as the sign that the chain
 * runs.
 */
#include "game/level/moveObject2.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "packages/tween/Tweens.h"

namespace game {

namespace {
constexpr const char* kMove1 = "move1";
constexpr const char* kMove2 = "move2";
}  // namespace

void moveObject2::onFirstRun() { rememberHome(); }

// A move1 before the first frame still comes back to where the platform stood.
void moveObject2::rememberHome() {
  // moveOut asks on every round; only the first answer may count, or home could drift.
  if (homeKnown_) return;
  home_ = transform().localPosition();
  homeKnown_ = true;
}

bool moveObject2::chainRunning() const { return isCallPending(kMove1) || isCallPending(kMove2); }

void moveObject2::move1() {
  if (chainRunning()) {
    engine::Log::info("---- move1 ignored: " + object().name() + " is already moving");
    return;
  }
  moveOut();
}

void moveObject2::moveOut() {
  engine::Log::info("---- move1");
  rememberHome();
  tween::moveTo(object(), tween::Axes::all(TargetPos), speed,
                {.ease = tween::Ease::Linear, .space = engine::Space::Local});
  // Counted from the start of the leg: with speed 2 and waitTime 3 the call comes after 5 s,
  // leaving 3 s of rest.
  callLater(kMove2, speed + waitTime, [this] { moveBack(); });
}

void moveObject2::moveBack() {
  engine::Log::info("---- move2");
  tween::moveTo(object(), tween::Axes::all(home_), speed, {.ease = tween::Ease::Linear, .space = engine::Space::Local});
  callLater(kMove1, speed + waitTime, [this] { moveOut(); });
}

}  // namespace game
