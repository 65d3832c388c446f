// Rides a course with the bot on the course builder and the spawned vehicle alone (no level
// run controller), printing where it is each second and which volumes it entered:
//   course_bot N|FILE [--seconds S] [--trace] [--map FILE.png]
// A course designer's tool for laying out a course's waypoints; --map also writes the
// course's picture of the level selection.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/core/Euler.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/PngFile.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/common/ContentFolder.h"
#include "game/level/CourseFile.h"
#include "game/level/CourseProps.h"
#include "game/level/CourseTags.h"
#include "game/level/MovingSphere.h"
#include "game/level/PlayEffects.h"
#include "game/level/PlayercontrolUI.h"
#include "game/level/RotateAngle.h"
#include "game/level/Wallsetup.h"
#include "game/level/moveObject2.h"
#include "game/menus/CourseMap.h"
#include "game/menus/TrackPicture.h"
#include "game/scenes/CourseBuilder.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/StuntProps.h"
#include "game/scenes/VehicleControls.h"
#include "game/vehicles/BikeControl.h"
#include "game/vehicles/Bikecontrolinputcontrol.h"
#include "game/vehicles/BotRider.h"
#include "game/vehicles/CheckVehilcestatusnow.h"
#include "packages/tween/TweenSystem.h"

namespace {

using engine::SceneObject;

// The volumes the vehicle passes, with the props' calls the level's triggers would make.
class Passes : public engine::Component {
 public:
  // Entries by tag, or by object name for a volume without a tag. Each entry counts, so going
  // through the same volume twice adds two.
  std::map<std::string, int> tags;
  // Negative until the finish is entered; main's loop runs only while it stays so.
  float finishedAt = -1.f;
  void onTriggerEnter(engine::Collider& other) override {
    SceneObject& v = other.object();
    const std::string tag = v.tag().empty() ? v.name() : v.tag();
    ++tags[tag];
    std::printf("  %6.2f s  %-14s %s at (%.1f, %.1f, %.1f)\n", engine::time().sinceStart(), tag.c_str(),
                v.name().c_str(), transform().position().x, transform().position().y, transform().position().z);
    // These three props carry their behaviour on the volume itself, unlike the ring and the lift
    // further down.
    if (auto* wall = v.get<game::Wallsetup>()) wall->Enableallbricks();
    if (auto* ball = v.get<game::MovingSphere>()) ball->EnableMovement();
    if (auto* crate = v.get<game::PlayEffects>()) crate->playwoodeneffect();
    if (tag == game::tags::kStar) v.hide();
    // Only the first entry sets the time, so touching the finish volume again can't move it.
    if (tag == game::tags::kFinishcam && finishedAt < 0.f) finishedAt = float(engine::time().sinceStart());
    // The ring's and the lift's behaviour sits on the parent of the volume. The tag is checked
    // too, so another volume under the same parent doesn't set them off.
    if (SceneObject* parent = v.parent()) {
      if (auto* ring = parent->get<game::RotateAngle>(); ring && tag == game::tags::kRing) ring->RotateObj();
      if (tag == game::tags::kMovingObj)
        if (auto* lift = parent->get<game::moveObject2>()) lift->move1();
    }
  }
};

}  // namespace

// Exits with 2 for a missing argument, 1 when the course or the vehicle can't be made or the ride
// falls short, and 0 only for a finish with the full star count, so a script can test a course by
// the exit code.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: course_bot N|FILE [--seconds S] [--trace]\n");
    return 2;
  }
  std::string path = argv[1];
  // An argument without ".json" in it is read as a course number; atoi turns one that isn't a
  // number into 0.
  if (path.find(".json") == std::string::npos) path = game::CourseFile::pathOf(std::atoi(argv[1]));
  float seconds = 0.f;
  bool trace = false;
  std::string map;
  // Unknown options are passed over without a message, and so is --seconds or --map as the last
  // argument, with no value after it.
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--seconds" && i + 1 < argc) seconds = float(std::atof(argv[++i]));
    if (a == "--trace") trace = true;
    if (a == "--map" && i + 1 < argc) map = argv[++i];
  }
  // No render module is added, so the ride runs without a window or pictures.
  engine::Engine e;
  e.addModule<engine::PhysicsWorld>();
  e.addModule<tween::TweenSystem>(e.time());
  game::defineScenes(e.scenes(), e.templates());
  const auto file = game::CourseFile::load(path);
  if (!file) {
    std::fprintf(stderr, "course_bot: %s\n", file.error().c_str());
    return 1;
  }
  // Zero stands for "not given", so the course file's own time applies; a zero, negative or
  // unreadable --seconds ends up here as well.
  if (seconds <= 0.f) seconds = file->bot.seconds;
  // Drawn from the course file alone, before any scene exists. A failed write is only printed: the
  // ride goes on and the exit code doesn't change.
  if (!map.empty()) {
    const auto written = engine::PngFile::write(
        map, game::CourseMap::draw(*file, game::TrackPicture::kWidth, game::TrackPicture::kHeight));
    std::printf("%s\n", written ? ("wrote " + map).c_str() : written.error().c_str());
  }
  game::CourseProps props;
  game::addStuntProps(props);
  // Filled in by the scene's build function below, so it can be read only once the scene has been
  // loaded.
  game::BotRider* bot = nullptr;
  e.scenes().define({"Course", 10, [&] {
                       game::CourseBuilder(props).build(*file);
                       game::VehicleControls::build();
                       bot = &SceneObject::create("Bot").add<game::BotRider>();
                       bot->waypoints = file->bot.waypoints;
                     }, {}});
  e.scenes().load("Course");
  e.frame(0.02f);
  auto made = e.templates().create("Vehicles/" + file->bot.vehicle, file->spawn.position,
                                   engine::quatFromEuler(file->spawn.rotation));
  if (!made) {
    std::fprintf(stderr, "course_bot: %s\n", made.error().c_str());
    return 1;
  }
  SceneObject& vehicle = **made;
  auto* record = vehicle.get<game::CheckVehilcestatusnow>();
  // There is no level controller to do this linking: the vehicle is enabled, made the current one
  // for the controls, and its bike script is handed to the input bridge if there is one.
  record->EnableVehilcenow();
  game::PlayercontrolUI::_CheckVehilceref = record;
  if (game::Bikecontrolinputcontrol* bridge = game::Bikecontrolinputcontrol::Obj.get())
    bridge->bikeScript = record->_Bikecontrolref;
  auto& passes = vehicle.add<Passes>();
  const auto* body = vehicle.get<engine::RigidBody>();
  std::printf("%s with %s, %zu waypoints\n", path.c_str(), file->bot.vehicle.c_str(), file->bot.waypoints.size());
  // Steps of 0.02 s, so 60 seconds come to about 3000 frames; the loop stops early once the finish
  // is entered.
  const int steps = int(seconds / 0.02f);
  for (int i = 0; i < steps && passes.finishedAt < 0.f; ++i) {
    e.frame(0.02f);
    // 25 frames of 0.02 s make a trace line every half second, starting with the first frame.
    if (trace && i % 25 == 0) {
      const glm::vec3 p = vehicle.transform().position();
      const auto& in = bot->inputs();
      // Multiplying by 3.6 turns metres per second into km/h: 10 m/s prints as 36.0.
      std::printf("%6.2f  (%6.1f %5.1f %6.1f)  %5.1f km/h  wp %zu  fwd %.2f back %.2f steer %+.2f%s\n",
                  e.time().sinceStart(), p.x, p.y, p.z, glm::length(body->velocity()) * 3.6f, bot->nextWaypoint(),
                  in.forward, in.back, in.steer, in.boost ? " boost" : "");
    }
  }
  // Indexing the map adds a missing tag with a count of 0, so a ride without stars or crashes
  // prints zeros.
  const int stars = passes.tags[std::string(game::tags::kStar)];
  std::printf("finish %s at %.2f s, stars %d of %d, crash volumes %d\n", passes.finishedAt >= 0.f ? "reached" : "NOT reached",
              passes.finishedAt, stars, file->stars, passes.tags[std::string(game::tags::kCrash)]);
  // The star count must match the course file's exactly: a finish with 2 of 3 stars returns 1.
  // Crash volumes are reported but don't affect the result.
  return passes.finishedAt >= 0.f && stars == file->stars ? 0 : 1;
}
