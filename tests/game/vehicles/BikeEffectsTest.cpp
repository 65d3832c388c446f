// What the motorbike shows and plays: brake lights, the wheels' particles and sounds by
// surface, the boost, the engine layers, and the gear-change and crash sounds.
#include "game/vehicles/BikeEffects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/SoundSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "tests/game/vehicles/BikeFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::SoundSource;
using game::BikeEffects;
using game::HitGround;

// Clips made here differ only in their names. The tests tell them apart by pointer, so one that
// has to recognise a clip later keeps the pointer it got from this call.
std::shared_ptr<const engine::SoundClip> clip(const char* name) {
  return engine::SoundClip::make(name, 8000, std::vector<float>(8000, 0.1f), engine::SoundClip::Use::Loop);
}

// Hands the BikeEffects functions records filled in by hand instead of a bike, and each call
// stands for one step. The emitters, sources and lights are components of scene objects and the
// records only point to them, so a test sets a component's state before the call and reads the
// result from the same component.
class Effects : public testing_support::EngineFixture {
 protected:
  Effects() {
    auto& o = engine::SceneObject::create("WheelParticle");
    particle.emitter = &o.add<engine::ParticleEmitter>();
    particle.sound = &o.add<SoundSource>();  // plain, as the bike makes it
    // Starts off, so emission found on after a call was switched on by that call.
    particle.emitter->emitting = false;
    sounds.IdleEngine = &source("Idle");
    sounds.LowEngine = &source("Low");
    sounds.HighEngine = &source("High");
    sounds.nitro = &source("Nitro");
    // Replaces the clip named "Nitro" that source() has just given it.
    sounds.nitro->setClip(clip("boost"));
  }
  // The source comes back looping but not started: nothing here calls play(), so isPlaying() later
  // shows what the code under test did.
  SoundSource& source(const char* name) {
    auto& s = engine::SceneObject::create(name).add<SoundSource>();
    s.setClip(clip(name));
    s.setLoop(true);
    return s;
  }

  const std::shared_ptr<const engine::SoundClip> skid = clip("skid"), roll = clip("roll");
  const std::shared_ptr<const engine::SoundClip> gravelSkid = clip("gravel skid"), gravelRoll = clip("gravel roll");
  // Each entry holds the tag, whether the ground is loose, the skid clip, the rolling clip and the
  // particle colour. Neither colour is white, which the surface test uses to see whether an entry
  // was matched.
  const std::vector<HitGround> surfaces{
      {"street", false, skid, roll, {0.3f, 0.3f, 0.3f, 0.5f}},
      {"gravel", true, gravelSkid, gravelRoll, {0.6f, 0.5f, 0.3f, 0.7f}},
  };
  game::WheelParticle particle;
  game::BikeSounds sounds;
};

TEST_F(Effects, BrakeLightsHeadForEightWhileBrakingOrStandingByATenthOfTheGapAStep) {
  auto& light = engine::SceneObject::create("BrakeLight").add<engine::Light>();
  const game::BikeLights lights{{&light}};
  struct Row {
    float accel, speed, from, to;
    const char* what;
  } rows[] = {
      {-1.f, 40.f, 0.f, 0.8f, "back pedal"},
      {0.f, 0.5f, 0.f, 0.8f, "standing"},
      {1.f, 0.5f, 4.f, 4.4f, "standing with the throttle open"},
      {0.f, 1.f, 8.f, 7.2f, "rolling at 1 is not standing"},
      {1.f, 40.f, 8.f, 7.2f, "riding"},
  };
  for (const Row& row : rows) {
    light.intensity = row.from;
    // No dt is passed: the light fades by the number of calls, not by elapsed time.
    BikeEffects::brakeLights(lights, row.accel, row.speed);
    EXPECT_FLOAT_EQ(light.intensity, row.to) << row.what;
  }
}

TEST_F(Effects, SurfaceParticlesAndSoundsBySlipBrakeAndLooseness) {
  enum class Clip { Skid, Kept };
  struct Row {
    const char* tag;
    float slip;
    bool rear, brake;
    float accel, speed;
    // Skid stands for the skid clip of the row's own ground, so gravel rows expect the gravel one.
    Clip clip;
    bool emitting;
    float volume;  // from a volume of 0.4 on a sound already playing the kept clip
    const char* what;
  } rows[] = {
      {"street", 0.55f, true, false, 1.f, 30.f, Clip::Skid, false, 0.32f,
       "slip 0.55: the braking clip, but particles off and the sound fading (0.6 switches them on)"},
      {"street", 0.65f, true, false, 1.f, 30.f, Clip::Skid, true, 0.5f, "a rear wheel sliding at 0.65: on, speed / 60"},
      {"street", 0.65f, false, false, 1.f, 30.f, Clip::Skid, false, 0.4f, "the front sliding: left as it was"},
      {"street", 0.f, true, true, 0.f, 90.f, Clip::Skid, true, 1.f, "handbrake, rear: on, at most 1"},
      {"street", 0.f, false, true, 0.f, 30.f, Clip::Skid, false, 0.4f, "handbrake, front: left as it was"},
      {"street", 0.f, false, true, -1.f, 30.f, Clip::Skid, true, 0.5f, "back pedal: the front too"},
      {"street", 0.7f, true, false, 1.f, 0.5f, Clip::Kept, false, 0.32f, "no sliding below speed 1"},
      {"street", 0.1f, true, false, 1.f, 30.f, Clip::Kept, false, 0.32f, "rolling: a playing sound keeps its clip"},
      {"gravel", 0.9f, false, false, 1.f, 6.f, Clip::Skid, true, 0.5f, "loose ground above 5: on at 0.5 whatever the slip"},
      {"gravel", 0.f, true, false, 1.f, 4.f, Clip::Kept, false, 0.32f, "loose ground at 4: like any other"},
      {"gravel", 0.f, true, true, 1.f, 20.f, Clip::Skid, true, 0.333333f, "loose ground with the handbrake"},
      {"ice", 0.9f, true, false, 1.f, 30.f, Clip::Kept, true, 0.5f, "no entry: clip and colour kept, not loose"},
  };
  const auto kept = clip("kept");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    SoundSource& sound = *particle.sound;
    sound.setClip(kept);
    // The source has to be playing: a silent one would take the ground's rolling clip, and the
    // Kept rows would fail.
    sound.play();
    sound.setVolume(0.4f);
    particle.emitter->emitting = false;
    particle.emitter->startColor = glm::vec4(1.f);
    BikeEffects::surface(particle, surfaces, {row.tag, row.slip, row.rear}, row.brake, row.accel, row.speed, 0.02f);
    // row.tag is a C string, so one side must be a std::string; comparing two char pointers would
    // compare addresses.
    const bool gravel = row.tag == std::string("gravel");
    EXPECT_EQ(sound.clip(), row.clip == Clip::Kept ? kept : (gravel ? gravelSkid : skid));
    EXPECT_EQ(particle.emitter->emitting, row.emitting);
    EXPECT_NEAR(sound.volume(), row.volume, 1e-5f);
    const bool known = row.tag != std::string("ice");
    // The colour is set on a match even in rows where emission stays off, so this check holds for
    // every row and not just the emitting ones.
    EXPECT_EQ(particle.emitter->startColor == glm::vec4(1.f), !known) << "a matching entry gives its colour";
  }
}

TEST_F(Effects, RollingPicksTheGroundClipOnlyOnceTheSoundIsSilentAndALaterEntryDecidesLooseness) {
  SoundSource& sound = *particle.sound;
  sound.setClip(skid);
  sound.play();
  BikeEffects::surface(particle, surfaces, {"street", 0.f, true}, false, 1.f, 30.f, 0.02f);
  EXPECT_EQ(sound.clip(), skid) << "still playing: kept";
  // Stopping stands in for a clip that has run out. The next call with the wheel rolling is then
  // free to change the clip.
  sound.stop();
  BikeEffects::surface(particle, surfaces, {"street", 0.f, true}, false, 1.f, 30.f, 0.02f);
  EXPECT_EQ(sound.clip(), roll);

  std::vector<HitGround> twice = surfaces;
  // Same tag as the first entry but loose and blue, so the result shows which of the two was used.
  twice.push_back({"street", true, skid, roll, {0.f, 0.f, 1.f, 1.f}});
  // A front wheel with no slip, brake or back pedal leaves loose ground as the only cause that can
  // switch emission on here.
  BikeEffects::surface(particle, twice, {"street", 0.f, false}, false, 1.f, 30.f, 0.02f);
  EXPECT_TRUE(particle.emitter->emitting) << "the later street entry is loose";
  EXPECT_EQ(particle.emitter->startColor, glm::vec4(0.f, 0.f, 1.f, 1.f)) << "and gives the colour";
}

TEST_F(Effects, ParticleStopSwitchesEmissionOffAndLeavesTheSound) {
  particle.emitter->emitting = true;
  particle.sound->setClip(roll);
  particle.sound->play();
  particle.sound->setVolume(0.5f);
  BikeEffects::stopParticles(particle);
  EXPECT_FALSE(particle.emitter->emitting);
  EXPECT_TRUE(particle.sound->isPlaying());
  // Compared exactly: the volume must not be touched at all, not even faded by one step.
  EXPECT_EQ(particle.sound->volume(), 0.5f);
  BikeEffects::stopParticles({});  // no particle object yet: nothing to stop
}

// With dt 0.02 the exhaust rate closes 0.02 × 10 = 0.2 of its gap per call. It goes from 0 to 10
// toward 50, then heads for 0 through 8 and 6.4, whether the reserve is empty or the boost is
// released.
TEST_F(Effects, BoostSoundAndExhausts) {
  auto& a = engine::SceneObject::create("ExhaustL").add<engine::ParticleEmitter>();
  auto& b = engine::SceneObject::create("ExhaustR").add<engine::ParticleEmitter>();
  a.rate = b.rate = 0.f;
  const game::BikeParticles exhausts{"", &a, &b};
  SoundSource& nitro = *sounds.nitro;
  nitro.setVolume(0.f);
  BikeEffects::boost(sounds, exhausts, true, 50.f, 0.02f);
  EXPECT_TRUE(nitro.isPlaying());
  EXPECT_FLOAT_EQ(nitro.volume(), 0.2f);
  EXPECT_FLOAT_EQ(a.rate, 10.f) << "toward 50 by dt × 10";
  EXPECT_FLOAT_EQ(b.rate, 10.f);
  BikeEffects::boost(sounds, exhausts, true, 0.f, 0.02f);
  EXPECT_FLOAT_EQ(a.rate, 8.f) << "an empty reserve heads for 0";

  // Low enough for two calls to show both cases: 0.05 - 0.04 leaves 0.01 and the sound plays on,
  // then 0.01 - 0.04 is held at 0 and the source stops.
  nitro.setVolume(0.05f);
  BikeEffects::boost(sounds, exhausts, false, 50.f, 0.02f);
  EXPECT_FLOAT_EQ(nitro.volume(), 0.01f) << "down by dt × 2";
  EXPECT_TRUE(nitro.isPlaying());
  EXPECT_FLOAT_EQ(a.rate, 6.4f);
  BikeEffects::boost(sounds, exhausts, false, 50.f, 0.02f);
  EXPECT_EQ(nitro.volume(), 0.f);
  EXPECT_FALSE(nitro.isPlaying()) << "stopped at 0";
}

// Pitch is 1.2 + (rpm - 700) / (4000 - 700), kept between 1 and 10: 2000 rpm gives 1.2 + 1300 /
// 3300 = 1.5939, and 40 rpm gives 1. From volume 1 the idle layer falls to 1 - (pitch - 0.8) / 10,
// so pitch 1.2 leaves 0.96. With throttle or a rising pitch, and no shift time left, the high
// layer gains 0.1 and the low one loses 0.1; otherwise it is the reverse. Gear 0 or pitch 1
// selects the idle mix.
TEST_F(Effects, EngineLayersCrossFadeAndThePitchFollowsTheRpm) {
  struct Row {
    float rpm;
    int gear;
    float accel, pitchDelay, shiftTime;
    float pitch;  // expected Pitch
    float idle, low, high;  // expected volumes from idle 1, low 0.5, high 0.5
    bool pitched;  // the high and low layers take the pitch
    const char* what;
  } rows[] = {
      {700.f, 2, 1.f, 1.2f, 0.f, 1.2f, 0.96f, 0.4f, 0.6f, true, "idle rpm gives pitch 1.2; throttle: the high layer"},
      {4000.f, 3, 0.f, 1.5f, 0.f, 2.2f, 0.86f, 0.4f, 0.6f, true, "the up-shift rpm gives 2.2; rising"},
      {2000.f, 3, 0.f, 2.f, 0.f, 1.593939f, 0.920606f, 0.6f, 0.4f, true, "falling rpm, no throttle: the low layer"},
      {4000.f, 3, 1.f, 1.f, 1.f, 2.2f, 0.86f, 0.6f, 0.4f, true, "just after a gear change: the low layer"},
      {4000.f, 0, 1.f, 1.f, 0.f, 2.2f, 1.f, 0.5f, 0.45f, false, "gear 0: idle toward 1, low 0.5, high 0"},
      {39.f, 2, 1.f, 1.f, 0.f, 1.f, 1.f, 0.5f, 0.45f, false, "pitch 1 (below 40 rpm): the idle mix"},
      {41.f, 2, 1.f, 1.f, 0.f, 1.000303f, 0.979970f, 0.4f, 0.6f, true, "just above 40 rpm it is not 1"},
      {60000.f, 2, 1.f, 1.f, 0.f, 10.f, 0.08f, 0.4f, 0.6f, true, "at most 10"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    sounds.IdleEngine->setVolume(1.f);
    sounds.LowEngine->setVolume(0.5f);
    sounds.HighEngine->setVolume(0.5f);
    // Rows in the idle mix must leave the layers' pitch alone, so it starts from a known 1. In the
    // gear 0 row the computed pitch is 2.2 and the sources still read 1.
    sounds.LowEngine->setPitch(1.f);
    sounds.HighEngine->setPitch(1.f);
    // These locals are the state carried between steps. The call writes its results back into
    // them, so they are made afresh for each row.
    float pitch = 0.f, pitchDelay = row.pitchDelay, shiftTime = row.shiftTime;
    BikeEffects::engineSound(sounds, {pitch, pitchDelay, shiftTime}, row.rpm, 700.f, 4000.f, row.gear, row.accel);
    EXPECT_NEAR(pitch, row.pitch, 1e-5f);
    EXPECT_NEAR(sounds.IdleEngine->volume(), row.idle, 1e-5f);
    EXPECT_NEAR(sounds.LowEngine->volume(), row.low, 1e-5f);
    EXPECT_NEAR(sounds.HighEngine->volume(), row.high, 1e-5f);
    EXPECT_NEAR(sounds.HighEngine->pitch(), row.pitched ? row.pitch : 1.f, 1e-5f);
    EXPECT_NEAR(sounds.LowEngine->pitch(), row.pitched ? row.pitch : 1.f, 1e-5f);
    // pitchDelay is what the next step compares with to see whether the pitch rises. The idle mix
    // does not update it.
    EXPECT_EQ(pitchDelay, row.pitched ? pitch : row.pitchDelay) << "the last pitch is kept for the next step";
    EXPECT_NEAR(shiftTime, std::max(row.shiftTime - 0.1f, 0.f), 1e-6f);
  }
}

// Throttle, gear 2 and 3000 rpm would raise the high layer at once, so only the remaining shift
// time can hold it down.
TEST_F(Effects, AGearChangeHoldsTheLowLayerForTenOrTwentySteps) {
  for (const float shiftTime : {1.f, 2.f}) {
    float pitch = 0.f, pitchDelay = 0.f, left = shiftTime;
    int held = 0;
    for (int step = 0; step < 40; ++step) {
      // Put back to 0 before each step, so that any rise shows the high layer pulling and a volume
      // still at 0 counts the step as held.
      sounds.HighEngine->setVolume(0.f);
      BikeEffects::engineSound(sounds, {pitch, pitchDelay, left}, 3000.f, 700.f, 4000.f, 2, 1.f);
      if (sounds.HighEngine->volume() == 0.f) ++held;
    }
    // The time drops by 0.1 before the layer is chosen. From 1 it reads 0.9 down to 0.1 for nine
    // steps and reaches 0 on the tenth, so 9 steps are held; from 2 it is 19.
    EXPECT_EQ(held, int(shiftTime * 10.f) - 1) << "the step that reaches 0 already pulls";
  }
}

// ---- on the bike --------------------------------------------------------------------

class OnTheBike : public bike_test::BikeFixture {
 protected:
  // Default tuning plus a surface table whose clips come from the standard library, so the tests
  // can check them by the library's names.
  static game::BikeTuning withSurfaces() {
    const engine::SoundLibrary& clips = engine::SoundLibrary::standard();
    game::BikeTuning t;
    t.setting.hitGround = {
        {"street", false, clips.find(engine::SoundLibrary::kStreetSkid), clips.find(engine::SoundLibrary::kStreetRoll),
         {0.3f, 0.3f, 0.3f, 0.5f}},
        {"gravel", true, clips.find(engine::SoundLibrary::kGravelSkid), clips.find(engine::SoundLibrary::kGravelRoll),
         {0.6f, 0.5f, 0.3f, 0.7f}},
    };
    return t;
  }
  // Usable only after the wheel has touched ground: wheelParticle() is null until then and is
  // dereferenced unchecked, here and in soundOf().
  static engine::ParticleEmitter& emitterOf(const game::BikeControl& bike, int wheel) {
    return *bike.wheelParticle(wheel)->get<engine::ParticleEmitter>();
  }
  static SoundSource& soundOf(const game::BikeControl& bike, int wheel) {
    return *bike.wheelParticle(wheel)->get<SoundSource>();
  }
  // Counts by name among the bike's children, which would reveal a second object even if
  // wheelParticle() still returned the first.
  static int wheelParticleCount(const game::BikeControl& bike) {
    int n = 0;
    for (const engine::SceneObject* child : bike.object().children()) n += child->name() == "WheelParticle";
    return n;
  }
};

TEST_F(OnTheBike, EachWheelGetsOneParticleObjectOnItsFirstContactKeptForTheLifeOfTheBike) {
  game::BikeControl& bike = spawn(withSurfaces(), {0.f, 3.f, 0.f}, 40.f);
  // There is no floor yet, so these 0.1 s pass in free fall and no wheel can have made contact.
  simulateSteps(5);
  EXPECT_EQ(bike.wheelParticle(0), nullptr) << "none in the air";
  makeFloor();
  simulateSteps(40);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const engine::SceneObject* p = bike.wheelParticle(i);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->name(), "WheelParticle");
    EXPECT_EQ(p->parent(), &bike.object());
    EXPECT_NEAR(glm::length(p->transform().position() - bike.wheel(i).wheel->position()), 0.f, 0.25f)
        << "made where the wheel touched";
    ASSERT_NE(p->get<SoundSource>(), nullptr);
    EXPECT_FALSE(p->get<SoundSource>()->loop()) << "a plain source: each clip plays to its end";
    EXPECT_NE(p->get<engine::ParticleEmitter>(), nullptr) << "from the particle template";
  }
  // The slots after the two wheels can be asked for and stay null.
  EXPECT_EQ(bike.wheelParticle(2), nullptr);
  EXPECT_EQ(bike.wheelParticle(3), nullptr);
  const engine::SceneObject* first = bike.wheelParticle(1);
  ride(bike, 1.f);
  simulate(2.0);
  EXPECT_EQ(bike.wheelParticle(1), first);
  EXPECT_EQ(wheelParticleCount(bike), 2) << "reused, never made again";
}

// Rides two bikes in turn over one floor, whose tag changes between them.
TEST_F(OnTheBike, LooseGroundThrowsParticlesFromBothWheelsAndTheHandbrakeOnStreetOnlyFromTheRear) {
  makeFloor("gravel");
  game::BikeControl& gravel = spawn(withSurfaces());
  ride(gravel, 1.f);
  // Speed is set again before every step, because the volume and the loose-ground rule both depend
  // on it and the throttle would change it.
  simulateSteps(200, [&](int) { holdSpeed(gravel, 30.f); });
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(emitterOf(gravel, i).emitting) << i;
    EXPECT_EQ(soundOf(gravel, i).volume(), 0.5f);
    EXPECT_TRUE(soundOf(gravel, i).isPlaying());
  }
  EXPECT_EQ(soundOf(gravel, 0).clip()->name(), engine::SoundLibrary::kGravelRoll);
  EXPECT_NEAR(emitterOf(gravel, 0).startColor.r, 0.6f, 1e-6f);
  // The first bike goes, and a frame of zero length passes, before the next one spawns in the same
  // place. The `gravel` reference must not be used after this.
  gravel.object().destroy();
  runFrames(1, 0.f);

  engine.runtime().find("Floor")->setTag("street");
  game::BikeControl& street = spawn(withSurfaces());
  ride(street, 1.f);
  simulateSteps(100, [&](int) { holdSpeed(street, 40.f); });
  // With the throttle at 0 there is no back pedal, which would make the front wheel emit too. Only
  // the handbrake is left to act.
  ride(street, 0.f);
  street.brake = true;
  simulateSteps(3, [&](int) { holdSpeed(street, 40.f); });
  EXPECT_TRUE(emitterOf(street, 1).emitting) << "the rear slides";
  EXPECT_FALSE(emitterOf(street, 0).emitting) << "the front is left as it was";
  EXPECT_NEAR(soundOf(street, 1).volume(), 40.f / 60.f, 1e-4f);
  EXPECT_EQ(soundOf(street, 1).clip()->name(), engine::SoundLibrary::kStreetSkid);

  // Leaving the ground stops the particles and leaves the sound.
  street.transform().setPosition(street.transform().position() + glm::vec3(0.f, 5.f, 0.f));
  // Five metres up, neither wheel has contact, so the particles stop while the sound keeps
  // playing.
  simulateSteps(2);
  EXPECT_FALSE(emitterOf(street, 1).emitting);
  EXPECT_TRUE(soundOf(street, 1).isPlaying());
}

TEST_F(OnTheBike, TheRollingClipComesBackOnceASkidHasPlayedToItsEnd) {
  makeFloor("gravel");
  game::BikeControl& bike = spawn(withSurfaces());
  ride(bike, 1.f);
  simulateSteps(100, [&](int) { holdSpeed(bike, 30.f); });
  bike.brake = true;
  // The handbrake gives both wheels the skid clip, although only the rear one is checked before it
  // is released.
  simulateSteps(5, [&](int) { holdSpeed(bike, 30.f); });
  ASSERT_EQ(soundOf(bike, 1).clip()->name(), engine::SoundLibrary::kGravelSkid);

  // Off the handbrake the skid plays out; the next time the source is silent the
  // ground's rolling clip takes its place and the loose gravel starts it again.
  bike.brake = false;
  // 2.5 s, which has to outlast the skid clip; the source does not loop, so it falls silent by
  // itself.
  simulateSteps(125, [&](int) { holdSpeed(bike, 30.f); });
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(soundOf(bike, i).clip()->name(), engine::SoundLibrary::kGravelRoll);
    EXPECT_TRUE(soundOf(bike, i).isPlaying());
  }
}

// The log capture is created before the bike so that it also catches what is reported while
// spawning.
TEST_F(OnTheBike, AMissingParticleTemplateIsReportedOnceAndTheBikeRidesOn) {
  testing_support::LogCapture log;
  makeFloor();
  game::BikeControl& bike = spawn(withSurfaces());
  // Has to change before the first step: the template is looked up when a wheel first touches, and
  // the bike has not dropped onto the floor yet.
  bike.bikeParticles.brakeParticlePrefab = "Effects/Nowhere";
  ride(bike, 1.f);
  simulate(2.0);
  // The wheels stay in contact for many of these 100 steps, so a report on each attempt would be
  // counted far more than once.
  EXPECT_EQ(log.count("Effects/Nowhere"), 1) << log.all();
  EXPECT_EQ(bike.wheelParticle(0), nullptr);
  EXPECT_GT(bike.speed, 5.f);
}

TEST_F(OnTheBike, LightsEngineLayersAndTheCrashSound) {
  makeFloor();
  game::BikeControl& bike = spawn();
  // 100 steps, each closing a tenth of the gap, leave 0.9^100 or about 0.00003 of it, well inside
  // the 0.01 allowed below.
  simulate(2.0);
  EXPECT_NEAR(bike.bikeLights.brakeLights[0]->intensity, 8.f, 0.01f) << "standing: brake lights on";
  const game::BikeSounds& s = bike.bikeSounds;
  EXPECT_TRUE(s.IdleEngine->isPlaying()) << "the layers loop from the start";
  EXPECT_NEAR(s.IdleEngine->volume(), 1.f, 0.01f) << "gear 0: the idle mix";
  EXPECT_NEAR(s.LowEngine->volume(), 0.5f, 0.01f);
  EXPECT_NEAR(s.HighEngine->volume(), 0.f, 0.01f);

  ride(bike, 1.f);
  simulate(2.0);
  // From 8 the light needs 64 steps to fall below 0.01 (8 × 0.9^64 is about 0.0094), so the bike
  // has to pass speed 1 within the first 36 of these 100.
  EXPECT_LT(bike.bikeLights.brakeLights[0]->intensity, 0.01f) << "riding: off";
  // 1.2 is the pitch at idle rpm, so anything higher means the engine is revving above idle.
  EXPECT_GT(bike.enginePitch(), 1.2f);
  EXPECT_EQ(s.HighEngine->pitch(), bike.enginePitch());
}

TEST_F(OnTheBike, ACrateFallingOnTheBikePlaysTheCrashSoundRiddenOrParked) {
  makeFloor();
  for (const bool parked : {false, true}) {
    SCOPED_TRACE(parked ? "parked: its controller disabled" : "ridden");
    game::BikeControl& bike = spawn();
    simulate(1.0);
    // The parked pass has the controller disabled, so the crash sound must not depend on the
    // controller being enabled.
    bike.setEnabled(!parked);
    EXPECT_FALSE(bike.bikeSounds.lowCrash->isPlaying()) << "standing on its wheels touches nothing";
    auto& box = engine::SceneObject::create("Crate");
    box.transform().setPosition(bike.transform().position() + glm::vec3(0.f, 1.5f, 0.f));
    box.add<engine::BoxCollider>(glm::vec3(0.5f));
    box.add<engine::RigidBody>().setMass(20.f);
    int step = 0;
    // Stepped one at a time because the step of the impact is not fixed. The limit of 100 steps,
    // or 2 s, ends the loop if the sound never starts.
    while (!bike.bikeSounds.lowCrash->isPlaying() && step < 100) {
      simulateSteps(1);
      ++step;
    }
    EXPECT_LT(step, 100) << "the crate landing on the bike";
    // Bike and crate both go before the second pass, which then starts with nothing but the floor.
    bike.object().destroy();
    box.destroy();
    runFrames(1, 0.f);
  }
}

}  // namespace
