#include "game/scenes/LevelScene.h"

#include <optional>
#include <string>

#include "engine/audio/SoundLibrary.h"
#include "engine/audio/SoundListener.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "game/common/Look.h"
#include "game/common/PersistedKeys.h"
#include "game/common/UiKit.h"
#include "game/level/CourseProps.h"
#include "game/level/EnableContent.h"
#include "game/level/HelpPanel.h"
#include "game/level/LeavingOverlay.h"
#include "game/level/LevelComplete.h"
#include "game/level/LevelContainer.h"
#include "game/level/LevelCourse.h"
#include "game/level/LevelFail.h"
#include "game/level/LevelHud.h"
#include "game/level/LivesPanel.h"
#include "game/level/LoadingOverlay.h"
#include "game/level/OutOfHealthNotice.h"
#include "game/level/PausePanel.h"
#include "game/level/PlayercontrolUI.h"
#include "game/level/ResumeOffer.h"
#include "game/level/RiderSetup.h"
#include "game/level/RunSummary.h"
#include "game/level/RunTape.h"
#include "game/level/SavePointMarker.h"
#include "game/level/UIcontrols.h"
#include "game/scenes/CourseBuilder.h"
#include "game/scenes/LevelProps.h"
#include "game/scenes/VehicleControls.h"
#include "game/vehicles/BotRider.h"
#include "game/vehicles/Instantiateplayervehilce.h"
#include "packages/carphysics/CarCamera.h"

namespace game {

namespace {

using engine::SceneObject;

// The level's course; a level whose own file is refused (reported) plays the
// demonstration course rather than an empty level.
std::optional<CourseFile> courseOf(int level) {
  if (auto course = LevelCourse::load(level)) return std::move(course.value());
  const std::string demo = LevelCourse::pathOfName(LevelCourse::kDemonstration);
  if (LevelCourse::pathFor(level) == demo) return std::nullopt;
  engine::Log::report(engine::LogLevel::Warning, "level " + std::to_string(level) +
                                                     ": its course cannot be played; "
                                                     "the demonstration course stands in");
  if (auto course = CourseFile::load(demo)) return std::move(course.value());
  return std::nullopt;
}

engine::SoundSource& music(SceneObject& parent, const char* name, std::string_view clip, float volume) {
  auto& source =
      SceneObject::create(name, &parent).add<engine::SoundSource>(engine::SoundLibrary::standard().find(clip), true);
  source.setVolume(volume);
  return source;
}

// The burst of gold a collected star gives, moved to each star as it is taken.
SceneObject& starSparkle(SceneObject& parent) {
  SceneObject& o = SceneObject::create("Starparticle", &parent);
  auto& burst = o.add<engine::ParticleEmitter>();
  burst.emitting = false;
  burst.burstOnShown = 40;
  burst.startColor = look::kGold;
  burst.startLifetime = 0.8f;
  burst.startSize = 0.25f;
  burst.startSpeed = 5.f;
  burst.spreadAngle = 70.f;
  burst.gravity = 0.6f;
  burst.growth = 0.2f;
  o.hide();
  return o;
}

// The camera, behind the start until the vehicle is handed to it.
void camera(SceneObject& parent, const CoursePose& spawn) {
  SceneObject& o = SceneObject::create("Main Camera", &parent);
  o.transform().setPosition(spawn.position + glm::vec3(0.f, 2.5f, -7.f));
  o.transform().lookAt(spawn.position);
  o.add<engine::Camera>().fieldOfView = 55.f;
  o.add<carphysics::CarCamera>();
  o.add<engine::SoundListener>();
}

// An entry per level, all hidden; the one played holds its course and its start point.
void levels(SceneObject& root, UIcontrols& controller, int played, const std::optional<CourseFile>& course) {
  SceneObject& list = SceneObject::create("Levels", &root);
  auto& container = list.add<LevelContainer>();
  CourseProps props;
  LevelProps::install(props);
  for (int n = 1; n <= kTotalLevels; ++n) {
    SceneObject& entry = SceneObject::create("Level" + std::to_string(n), &list);
    entry.hide();
    container.AllLevels.push_back(&entry);
    if (n != played || !course) continue;
    SceneObject& built = CourseBuilder(props).build(*course, &entry);
    if (SceneObject* spawn = built.findChild("Spawn")) spawn->add<Instantiateplayervehilce>();
    controller.Targetcount = course->targetCount;
  }
}

// The bot rider (switched on by --bot or a script's "bot on"), the tape that records or
// plays back the vehicle's controls, and the run's summary. Made before the vehicle, so
// they step before it: the bot first, then the tape.
void rider(SceneObject& root, const std::optional<CourseFile>& course) {
  SceneObject& o = SceneObject::create("Rider", &root);
  auto& bot = o.add<BotRider>();
  if (course) bot.waypoints = course->bot.waypoints;
  bot.setEnabled(RiderSetup::bot && !RiderSetup::replay);
  auto& tape = o.add<RunTape>();
  if (RiderSetup::replay) {
    tape.mode = RunTape::Mode::replay;
    tape.steps = RiderSetup::replay->steps;
  } else if (!RiderSetup::recordTo.empty()) {
    tape.mode = RunTape::Mode::record;
  }
  auto& summary = o.add<RunSummary>();
  summary.tape = &tape;
  // A run nobody plays is summed up when it has clearly lost its way.
  if (RiderSetup::replay)
    summary.giveUpAfter = double(tape.steps.size()) * double(engine::Time::kPhysicsStep) + 10.0;
  else if (RiderSetup::bot && course)
    summary.giveUpAfter = double(course->bot.seconds) + 10.0;
}

void screens(SceneObject& hud, SceneObject& root, UIcontrols& level, PlayercontrolUI& controls, int stars) {
  VehicleControls::build(&hud);
  LevelHud::build(ui::screen("Hud", 2, &hud), level, controls, stars);
  SceneObject& popups = ui::screen("Popups", 3, &hud);
  OutOfHealthNotice::build(popups, level);
  SavePointMarker::build(popups, level);
  HelpPanel::build(popups, level);
  PausePanel::build(popups, level);
  LivesPanel::build(popups, level);
  ResumeOffer::build(popups, level);
  LevelComplete::build(popups, level);
  LevelFail::build(popups, level);
  // Over everything, from the first frame: the level is still coming in.
  SceneObject& overlays = ui::screen("Overlays", 10, &root);
  LoadingOverlay::build(overlays, level);
  LeavingOverlay::build(overlays, level);
}

}  // namespace

void buildLevelScene() { buildLevelScene(courseOf(LevelContainer::levelToPlay())); }

void buildLevelScene(const std::optional<CourseFile>& course) {
  const int played = LevelContainer::levelToPlay();

  SceneObject& root = SceneObject::create("LevelRoot");
  // Shown in two stages by EnableContent: the world when it first runs, the HUD when the
  // level container's first run asks.
  auto& content = SceneObject::create("EnableContent", &root).add<EnableContent>();
  SceneObject& world = SceneObject::create("World", &root);
  SceneObject& hud = SceneObject::create("HudRoot", &root);
  world.hide();
  hud.hide();
  content.LObj = &world;
  content.MObj = &hud;

  SceneObject& controllerObject = SceneObject::create("UIcontrols", &root);
  auto& level = controllerObject.add<UIcontrols>();
  auto& controls = controllerObject.add<PlayercontrolUI>();

  camera(world, course ? course->spawn : CoursePose{});
  level.Playbg = &music(world, "Playbg", engine::SoundLibrary::kLevelMusic, 0.6f);
  level.Playbgambience = &music(world, "Playbgambience", engine::SoundLibrary::kAmbience, 0.4f);
  level.Starparticle = &starSparkle(world);

  levels(root, level, played, course);
  rider(root, course);
  screens(hud, root, level, controls, course ? course->stars : 0);
}

}  // namespace game
