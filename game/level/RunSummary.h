#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace game {

class RunTape;

// Watches a level run and, once it has ended and its result page has paid (or a second of
// real time later), writes its summary to the
// event log (`run.summary`: finished or not, the seconds from the vehicle's start to the
// finish, stars, crashes, the cash the result pays, the world hash) and saves the tape
// of a recorded run with it (RiderSetup::recordTo). The app prints it and ends a bot's or
// a replay's run there.
class RunSummary : public engine::Component {
 public:
  RunTape* tape = nullptr;
  // Seconds of game time from the vehicle's start after which a run that has not ended
  // is summed up as it stands (a bot or a replay that lost its way); 0: never.
  double giveUpAfter = 0;

  bool reported() const { return reported_; }
  int crashes() const { return crashes_; }

  void onFrame() override;

 private:
  void report();

  double startedAt_ = -1, finishedAt_ = -1, endedAt_ = -1, endedAtReal_ = 0;
  int cashBefore_ = 0;
  int crashes_ = 0;
  bool stopped_ = false;  // the vehicle's body was last seen held still (a crash)
  bool reported_ = false;
};

}  // namespace game
