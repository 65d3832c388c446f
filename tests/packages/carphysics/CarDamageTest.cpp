// Hits on walls: what the car reports, how its body dents and its top speed falls, and
// how a repair and the stored top speed undo it.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "engine/render/EditableMesh.h"
#include "engine/render/MeshRenderer.h"
#include "tests/packages/carphysics/CarFixture.h"

namespace {

using carphysics::CarController;

class CarDamage : public car_test::CarFixture {
 protected:
  // Drives the car at `kmh` along its nose until its first hit is reported (or `limit` s).
  void driveIntoHit(CarController& car, float kmh, double limit = 10.0) {
    for (int step = 0; step < int(limit / 0.02) && reports.empty(); ++step) {
      holdSpeed(car, kmh);
      simulateSteps(1);
    }
  }
  CarController& listenedCar(const glm::vec3& at = {0.f, 0.5f, 0.f}) {
    CarController& car = makeCar({}, at);
    car.damageReport = [this](float impact) { reports.push_back(impact); };
    return car;
  }
  static const engine::MeshRenderer& panel(const CarController& car, const char* name) {
    return *car.body->object().findChild(name)->get<engine::MeshRenderer>();
  }
  std::vector<float> reports;
};

TEST_F(CarDamage, AHeadOnHitReportsAboutOneDentsTheFrontAndLowersTheTopSpeed) {
  makeFloor();
  makeWall(15.f);
  CarController& car = listenedCar();
  driveIntoHit(car, 40.f);
  ASSERT_EQ(reports.size(), 1u);
  std::printf("[ figures  ] head-on at 40 km/h: impact %.3f, dent %.3f m\n", reports[0], car.damage().deepestDent());
  EXPECT_GT(reports[0], 0.97f);
  EXPECT_TRUE(car.damage().damaged());
  // 11.1 m/s of impact speed dents 0.28 m at the point of contact, less around it.
  EXPECT_GT(car.damage().deepestDent(), 0.15f);
  EXPECT_LE(car.damage().deepestDent(), car.setting.damage.maxDent + 1e-4f);
  EXPECT_GT(panel(car, "Bonnet").mesh->revision(), 0u) << "the bonnet, at the front, is bent";
  EXPECT_EQ(panel(car, "Boot").mesh->revision(), 0u) << "the boot, 4 m away, is not";
  EXPECT_FLOAT_EQ(car.maxspeed, car.maxSpeedTemp * (1.f - car.setting.damage.topSpeedLoss * reports[0]));
}

TEST_F(CarDamage, AGrazingHitReportsASmallValue) {
  makeFloor();
  // A wall 10 degrees off the car's path, closing in from the right.
  makeWall(30.f, 40.f, 80.f, 2.5f);
  CarController& car = listenedCar();
  driveIntoHit(car, 90.f);
  ASSERT_EQ(reports.size(), 1u);
  std::printf("[ figures  ] 10 degree graze at 90 km/h: impact %.3f\n", reports[0]);
  EXPECT_NEAR(reports[0], 0.17f, 0.08f) << "|cos| of 80 degrees between the wall's normal and the path";
  EXPECT_TRUE(car.damage().damaged());
  EXPECT_GT(car.maxspeed, car.maxSpeedTemp * 0.99f) << "a graze costs little top speed";
}

TEST_F(CarDamage, ATapTooSoftToDentIsNotReported) {
  makeFloor();
  makeWall(6.f);
  CarController& car = listenedCar();
  driveIntoHit(car, 5.f, 4.0);  // 1.4 m/s, below the 2.5 m/s that dents
  EXPECT_TRUE(reports.empty());
  EXPECT_FALSE(car.damage().damaged());
  EXPECT_FLOAT_EQ(car.maxspeed, car.maxSpeedTemp);
}

TEST_F(CarDamage, ADisabledCarHearsOfNoHit) {
  makeFloor();
  makeWall(10.f);
  CarController& car = listenedCar();
  car.setEnabled(false);
  for (int step = 0; step < 200; ++step) {
    holdSpeed(car, 40.f);
    simulateSteps(1);
  }
  EXPECT_LT(position(car).z, 10.f) << "it did reach the wall";
  EXPECT_FALSE(car.damage().damaged());
  EXPECT_TRUE(reports.empty()) << "a parked car does not hurt the health bar";
}

TEST_F(CarDamage, RepairUndoesEveryDentAndTheStoredTopSpeedRestoresTheLimit) {
  makeFloor();
  makeWall(15.f);
  CarController& car = listenedCar();
  const std::vector<engine::MeshData::Vertex> bonnet = panel(car, "Bonnet").mesh->data().vertices;
  driveIntoHit(car, 50.f);
  ASSERT_FALSE(reports.empty());
  ASSERT_LT(car.maxspeed, car.maxSpeedTemp);
  car.repairCar();
  EXPECT_FALSE(car.damage().damaged());
  EXPECT_EQ(car.damage().deepestDent(), 0.f);
  const auto& after = panel(car, "Bonnet").mesh->data().vertices;
  ASSERT_EQ(after.size(), bonnet.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    ASSERT_EQ(after[i].position, bonnet[i].position) << "vertex " << i;
    ASSERT_EQ(after[i].normal, bonnet[i].normal) << "vertex " << i;
  }
  EXPECT_LT(car.maxspeed, car.maxSpeedTemp) << "the repair leaves the top speed to the caller";
  car.maxspeed = car.maxSpeedTemp;

  // Up to full speed again: it passes what the damaged limit allowed.
  CarController& again = car;
  again.transform().setPosition({40.f, 0.5f, 0.f});
  simulate(1.0);
  ASSERT_GT(accelerateTo(again, 175.f, 60.f), 0.0) << "the full 180 km/h is open again";
}

TEST_F(CarDamage, EveryHitAddsToTheTopSpeedLossDownToHalf) {
  makeFloor();
  CarController& car = listenedCar();
  // A wall hit head-on again and again: the car is put back in front of it each time.
  makeWall(8.f);
  for (int hit = 0; hit < 16; ++hit) {
    car.transform().setPosition({0.f, 0.5f, 0.f});
    car.transform().setRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    reports.clear();
    driveIntoHit(car, 40.f);
    ASSERT_EQ(reports.size(), 1u) << "hit " << hit;
  }
  EXPECT_FLOAT_EQ(car.maxspeed, car.maxSpeedTemp * car.setting.damage.minTopSpeedShare);
  EXPECT_LE(car.damage().deepestDent(), car.setting.damage.maxDent + 1e-4f) << "dents stop at their deepest";
}

}  // namespace
