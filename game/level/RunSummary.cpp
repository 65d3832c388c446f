/*
 * Follows a level run frame by frame, notes when it starts, finishes and ends, and then reports it
 * once. The three game-time moments start at -1 and are set only while negative, so the first
 * sighting counts. report() derives everything from them, and a recorded run is saved with the
 * same seconds, stars, crashes and hash as the event carries.
 */
#include "game/level/RunSummary.h"

#include "engine/core/EventLog.h"
#include "engine/core/EventNames.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "game/common/ContentFolder.h"
#include "game/level/CourseFile.h"
#include "game/level/LevelComplete.h"
#include "game/level/LevelCourse.h"
#include "game/level/PlayercontrolUI.h"
#include "game/level/RiderSetup.h"
#include "game/level/RunTape.h"
#include "game/level/UIcontrols.h"
#include "game/level/WorldHash.h"
#include "game/menus/Levelselection.h"
#include "game/menus/Menupage.h"
#include "game/vehicles/CheckVehilcestatusnow.h"
#include "game/vehicles/Instantiateplayervehilce.h"

namespace game {

void RunSummary::onFrame() {
  if (reported_) return;
  const double now = engine::time().sinceSceneLoad();
  CheckVehilcestatusnow* vehicle = PlayercontrolUI::_CheckVehilceref.get();
  if (vehicle && startedAt_ < 0) {
    startedAt_ = now;
    // Taken as soon as the vehicle appears, since a later difference from this sum is how the
    // payment is noticed.
    cashBefore_ = Menupage::Getcash();
  }
  if (vehicle)
    if (const auto* body = vehicle->object().get<engine::RigidBody>()) {
      // A crash holds the vehicle still (kinematic) until the run goes on or ends.
      const bool still = body->isKinematic();
      // Only the change from moving to held counts, so a vehicle held for fifty frames is one
      // crash. The frame in which the vehicle first appears is left out, so a body that starts out
      // held is not a crash.
      if (still && !stopped_ && startedAt_ >= 0 && now > startedAt_) ++crashes_;
      stopped_ = still;
    }
  if (LevelComplete::IsShownLvlCompelte && finishedAt_ < 0) finishedAt_ = now;
  const UIcontrols* level = UIcontrols::Obj.get();
  if (level && level->runEnded() && endedAt_ < 0) {
    endedAt_ = now;
    endedAtReal_ = engine::time().realSinceStart();
  }
  // The result page pays its cash half a second of game time after the run's end; an
  // interstitial shown at the end holds game time meanwhile, so the summary waits for the
  // payment or a second of real time, whichever comes first.
  if (endedAt_ < 0 && giveUpAfter > 0 && startedAt_ >= 0 && now > startedAt_ + giveUpAfter) {
    // Giving up does not wait for a payment. With a limit of 90 and a start at 2 s, the first
    // frame past 92 s reports; endedAt_ is set because report() needs it for an unfinished run.
    endedAt_ = now;
    return report();
  }
  if (endedAt_ >= 0 && (Menupage::Getcash() != cashBefore_ || engine::time().realSinceStart() >= endedAtReal_ + 1.0))
    report();
}

void RunSummary::report() {
  reported_ = true;
  const UIcontrols* level = UIcontrols::Obj.get();
  const int stars = level ? level->CollectedStars : 0;
  const bool finished = finishedAt_ >= 0;
  // A finish takes precedence over the end: started at 2, finished at 62 and ended at 63 gives 60
  // seconds. The max covers a run that never had a vehicle, whose start is still -1.
  const double seconds = (finished ? finishedAt_ : endedAt_) - std::max(0.0, startedAt_);
  const std::uint64_t hash = WorldHash::of(object().runtime());
  const std::string course = LevelCourse::pathFor(Levelselection::Currentlevel);
  // What the result page pays (or has paid): the reward and a bonus per star on a win.
  const bool won = level && finished && level->Targetcount >= 0;
  // Cash that has changed, say from 500 to 800, is reported as the difference, 300; otherwise the
  // sum is worked out from the reward and the stars, or is 0 without a win.
  const int cash = Menupage::Getcash() != cashBefore_
                       ? Menupage::Getcash() - cashBefore_
                       : (won ? Levelselection::Levelreward + stars * LevelComplete::kStarBonus : 0);
  // When the course file does not load, the total falls back to the stars collected.
  int of = stars;
  if (auto file = CourseFile::load(course)) of = file.value().stars;
  engine::emitEvent(engine::ev::RunSummary,
                    {{"level", Levelselection::Currentlevel},
                     {"course", course},
                     {"finished", finished},
                     {"seconds", seconds},
                     {"stars", stars},
                     {"of", of},
                     {"crashes", crashes_},
                     {"cash", cash},
                     {"total", cashBefore_ + cash},
                     {"hash", WorldHash::hex(hash)}});
  if (!tape || tape->mode != RunTape::Mode::record || RiderSetup::recordTo.empty()) return;
  ReplayFile r;
  r.level = Levelselection::Currentlevel;
  r.vehicle = Instantiateplayervehilce::Selectedvehiclename;
  const std::string root = contentPath("");
  // The content folder is cut from the front, because hashOf() puts it there again; a path outside
  // that folder is kept whole. This must come before the course is hashed.
  r.course = course.rfind(root, 0) == 0 ? course.substr(root.size()) : course;
  r.courseHash = ReplayFile::hashOf(r.course);
  r.tuningHash = ReplayFile::hashOf(ReplayFile::tuningOf(r.vehicle));
  r.seed = RiderSetup::seed;
  r.frameTime = RiderSetup::frameTime;
  r.steps = tape->steps;
  r.seconds = seconds;
  r.stars = stars;
  r.crashes = crashes_;
  r.worldHash = hash;
  if (auto saved = r.save(RiderSetup::recordTo); !saved) engine::Log::report(engine::LogLevel::Error, saved.error());
}

}  // namespace game
