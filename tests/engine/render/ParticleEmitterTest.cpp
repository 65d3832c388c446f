// Particle emitters without a renderer: what game code and tests can count.
#include "engine/render/ParticleEmitter.h"

#include "engine/scene/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace {

class ParticleEmitterTest : public testing_support::EngineFixture {
 protected:
  // The object belongs to the scene, so a reference is enough. Rate 20 and lifetime 1 are the
  // numbers behind the counts expected below.
  engine::ParticleEmitter& emitter() {
    auto& o = engine::SceneObject::create("Dust");
    auto& e = o.add<engine::ParticleEmitter>();
    e.rate = 20.f;
    e.startLifetime = 1.f;
    return e;
  }
};

TEST_F(ParticleEmitterTest, KeepsRateTimesLifetimeInTheAirWhileEmitting) {
  auto& e = emitter();
  runSeconds(3.0);
  // After more than one lifetime, births and deaths balance at 20 per second * 1 s = 20; one
  // either way allows for frame steps.
  EXPECT_NEAR(e.particleCount(), 20, 1);
  e.rate = 50.f;
  runSeconds(2.0);
  EXPECT_NEAR(e.particleCount(), 50, 1);
}

TEST_F(ParticleEmitterTest, SwitchingEmissionOffLetsTheParticlesInTheAirDie) {
  auto& e = emitter();
  runSeconds(2.0);
  e.emitting = false;
  const int before = e.particleCount();
  runFrames(1);
  EXPECT_LE(e.particleCount(), before) << "none new";
  // Together with the frame before it this outlasts the 1 s lifetime, so even the youngest
  // particle is gone.
  runSeconds(1.05);
  EXPECT_EQ(e.particleCount(), 0);
  e.emitting = true;
  runSeconds(0.5);
  EXPECT_NEAR(e.particleCount(), 10, 1);
}

TEST_F(ParticleEmitterTest, NewParticlesTakeTheStartColourOfTheirMoment) {
  auto& e = emitter();
  e.startColor = {1, 0, 0, 1};
  runSeconds(0.5);
  e.startColor = {0, 0, 1, 1};
  // In all 0.75 s pass, less than a lifetime, so no red particle has died: 0.5 * 20 = 10 red and
  // 0.25 * 20 = 5 blue.
  runSeconds(0.25);
  int red = 0, blue = 0;
  for (const auto& p : e.particles()) (p.color == glm::vec4(1, 0, 0, 1) ? red : blue)++;
  EXPECT_NEAR(red, 10, 1);
  EXPECT_NEAR(blue, 5, 1);
}

TEST_F(ParticleEmitterTest, ParticlesLiveInGameTimeAndStandStillWhenItDoes) {
  auto& e = emitter();
  e.startSpeed = 1.f;
  e.spreadAngle = 0.f;
  runSeconds(0.5);
  // A copy, so that the positions can be compared after more frames have run.
  const auto before = e.particles();
  engine.time().setTimeScale(0.f);
  runSeconds(2.0);
  ASSERT_EQ(e.particles().size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(e.particles()[i].position, before[i].position);
  engine.time().setTimeScale(1.f);
  runFrames(1);
  EXPECT_GT(e.particles().back().position.y, 0.f) << "they rise along the object's up axis";
}

TEST_F(ParticleEmitterTest, BurstsWhenShownStopsAtItsLimitAndClearsWhenHidden) {
  auto& e = emitter();
  // Without a steady rate only the bursts are counted.
  e.rate = 0.f;
  e.maxParticles = 30;
  e.burstOnShown = 12;
  e.object().hide();
  e.object().show();
  EXPECT_EQ(e.particleCount(), 12);
  // 12 + 100 would be 112, so only 18 of the new particles fit under the limit of 30.
  e.emit(100);
  EXPECT_EQ(e.particleCount(), 30);
  e.object().hide();
  EXPECT_EQ(e.particleCount(), 0);
}

}  // namespace
