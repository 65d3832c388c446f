/*
 * Checks how bike files become vehicle templates, first with the game's own content and then with
 * a throwaway folder. Defining a template only registers it; the file is read when a bike is
 * created, so trouble in it reaches the log at that moment. Both tests therefore open a log
 * capture before defining and keep it past the creation. The second test also points the content
 * folder elsewhere through an environment variable and puts the old value back at the end.
 */
#include "game/scenes/BikeTemplate.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/SoundSource.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/scenes/GameScenes.h"
#include "game/vehicles/BikeControl.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using game::BikeControl;

class BikeTemplates : public testing_support::EngineFixture {
 protected:
  // The physics module is added before a test makes a bike, whose rigid body and wheel colliders
  // belong to it.
  BikeTemplates() { engine.addModule<engine::PhysicsWorld>(); }
  BikeControl& create(const std::string& path) {
    auto made = engine.templates().create(path);
    EXPECT_TRUE(made.ok()) << made.error();
    return *(*made)->get<BikeControl>();
  }
};

TEST_F(BikeTemplates, TheGameDefinesTheTestBikeAsAVehicleTemplateFullyWired) {
  testing_support::LogCapture log;
  game::defineScenes(engine.scenes(), engine.templates());
  ASSERT_TRUE(engine.templates().has("Vehicles/Bike1"));
  ASSERT_TRUE(engine.templates().has(game::BikeTemplate::kWheelParticle));
  BikeControl& bike = create("Vehicles/Bike1");
  // A part that could not be found or a field that could not be read would have left a line here.
  EXPECT_TRUE(log.lines().empty()) << log.all();
  EXPECT_EQ(bike.object().name(), "Bike1");
  EXPECT_TRUE(bike.object().name().find("Bike") != std::string::npos) << "the spawner tells bikes by the name";

  // Tuned by its file.
  EXPECT_EQ(bike.object().get<engine::RigidBody>()->mass(), 1000.f);
  EXPECT_EQ(bike.bikeSetting.stiffness, 3.f);
  EXPECT_EQ(bike.wheel(1).collider->mass, 300.f);
  EXPECT_EQ(bike.bikeSetting.hitGround.size(), 2u);
  EXPECT_TRUE(bike.activeControl);

  // Wired: every required part is there, on the bike.
  const game::BikeSetting& s = bike.bikeSetting;
  for (const engine::Transform* part : {s.MainBody, s.bikeSteer, s.bikerMan, bike.bikeWheels.wheels.wheelFront,
                                        bike.bikeWheels.wheels.wheelBack, bike.bikeWheels.wheels.AxleFront,
                                        bike.bikeWheels.wheels.AxleBack}) {
    // Asserted rather than expected, because the next line dereferences the part.
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(part->isChildOf(bike.transform()));
  }
  EXPECT_EQ(s.cameraSwitchView.size(), 2u);
  ASSERT_EQ(bike.bikeLights.brakeLights.size(), 1u);
  // The brake light exists from the start but is dark.
  EXPECT_EQ(bike.bikeLights.brakeLights[0]->intensity, 0.f);
  EXPECT_NE(bike.bikeParticles.shiftParticle1, nullptr);
  EXPECT_NE(bike.bikeParticles.shiftParticle2, nullptr);
  // This one is a template path and not an object on the bike, which is why the test also checks
  // above that the template is defined.
  EXPECT_EQ(bike.bikeParticles.brakeParticlePrefab, game::BikeTemplate::kWheelParticle);
  std::vector<engine::MeshRenderer*> meshes;
  s.bikerMan->object().getAllInChildren(meshes);
  EXPECT_GE(meshes.size(), 6u) << "a rider figure of primitives";
  ASSERT_NE(bike.wheel(0).meshCollider, nullptr) << "the wheel meshes carry their crash colliders";

  const game::BikeSounds& sounds = bike.bikeSounds;
  // One row for each sound source: the clip it must hold and whether it plays as soon as the bike
  // is made.
  const struct {
    engine::SoundSource* source;
    std::string_view clip;
    bool playing;
  } expected[] = {
      {sounds.IdleEngine, engine::SoundLibrary::kEngineIdle, true}, {sounds.LowEngine, engine::SoundLibrary::kEngineLow, true},
      {sounds.HighEngine, engine::SoundLibrary::kEngineHigh, true}, {sounds.lowCrash, engine::SoundLibrary::kCrash, false},
      {sounds.nitro, engine::SoundLibrary::kBoost, false},          {sounds.switchGear, engine::SoundLibrary::kGearChange, false},
  };
  for (const auto& e : expected) {
    ASSERT_NE(e.source, nullptr) << e.clip;
    EXPECT_EQ(e.source->clip()->name(), e.clip);
    EXPECT_EQ(e.source->isPlaying(), e.playing) << e.clip << ": the engine layers loop from the start";
    // The boost sound is the exception: it is silent at first yet set to loop. The crash and gear
    // change clips neither play nor loop.
    EXPECT_EQ(e.source->loop(), e.playing || e.clip == engine::SoundLibrary::kBoost) << e.clip;
  }
}

TEST_F(BikeTemplates, EveryBikeFileBecomesATemplateReadWhenMadeAndOtherFilesAreLeftAlone) {
  // The process id in the name keeps test runs at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("bike_templates_" + std::to_string(::getpid()));
  fs::create_directories(dir / "vehicles");
  // One field has the wrong type and another is good, to show that a bad value costs only itself.
  std::ofstream(dir / "vehicles" / "Bike7.json") << R"({"BikeSetting": {"maxTurn": "far"}, "Body": {"mass": 333}})";
  // Two files to be passed over: this one has the right extension but no Bike in its name, the
  // next has the name but not the extension.
  std::ofstream(dir / "vehicles" / "Car2.json") << "{}";
  std::ofstream(dir / "vehicles" / "Bike8.txt") << "{}";
  const char* saved = std::getenv("STUNT_CONTENT_DIR");
  // Copied before setenv, which may invalidate the pointer from getenv. An unset variable stays
  // nullopt and is unset again at the end.
  const std::optional<std::string> previous = saved ? std::optional<std::string>(saved) : std::nullopt;
  setenv("STUNT_CONTENT_DIR", dir.c_str(), 1);

  testing_support::LogCapture log;
  const std::vector<std::string> names = game::BikeTemplate::defineAll(engine.templates());
  EXPECT_EQ(names, std::vector<std::string>{"Bike7"});
  EXPECT_FALSE(engine.templates().has("Vehicles/Car2")) << "only names with Bike are bikes";
  EXPECT_TRUE(log.lines().empty()) << "nothing is read until a bike is made";

  BikeControl& bike = create("Vehicles/Bike7");
  EXPECT_EQ(log.count("Bike7.json: BikeSetting.maxTurn: not a number"), 1) << log.all();
  EXPECT_EQ(bike.bikeSetting.maxTurn, 1.5f) << "the default instead";
  EXPECT_EQ(bike.object().get<engine::RigidBody>()->mass(), 333.f) << "the rest of the file counts";

  // The variable still names the folder just removed, which makes the missing-folder case.
  fs::remove_all(dir);
  // A fresh capture, so the count below is not mixed with the lines logged earlier.
  testing_support::LogCapture none;
  EXPECT_TRUE(game::BikeTemplate::defineAll(engine.templates()).empty());
  EXPECT_EQ(none.count("cannot be read"), 1) << "a missing folder is reported: " << none.all();
  if (previous)
    setenv("STUNT_CONTENT_DIR", previous->c_str(), 1);
  else
    unsetenv("STUNT_CONTENT_DIR");
}

}  // namespace
