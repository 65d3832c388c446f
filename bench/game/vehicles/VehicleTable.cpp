// Drives every showroom vehicle on a flat test course and prints what it does beside the
// stats the showroom shows for it:
//   top      km/h, full throttle until the speed stops rising (60 s at most)
//   0-100    s from standstill to 100 km/h
//   brake    m from 100 km/h to a stop, full brake
//   lateral  g in a full-lock turn held at 60 km/h
// and the stats those figures give (the showroom's scale, docs/ARCHITECTURE.md):
//   speed = top / 320, acceleration = 2.8 s / (0-100), handling = lateral / 3.2,
//   braking = 15 m / brake, each at most 1, to two places.
// A vehicle whose shown stat is more than 0.05 off its measured one is marked "!", and
// the program then ends with exit code 1.
// Run a Release build: `build-release/bench/game/vehicles/vehicle_table [--json FILE]`.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <glm/geometric.hpp>
#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/common/ContentFolder.h"
#include "game/menus/VehicleCatalogue.h"
#include "game/scenes/GameScenes.h"
#include "game/vehicles/BikeControl.h"
#include "packages/carphysics/CarController.h"

namespace {

constexpr float kStep = engine::Time::kPhysicsStep;

// The pedals and steering of either kind of vehicle.
struct Pilot {
  game::BikeControl* bike = nullptr;
  carphysics::CarController* car = nullptr;
  engine::RigidBody* body = nullptr;

  void controls(float gas, float brake, float steer) const {
    if (car) {
      car->gasInput = gas;
      car->brakeInput = brake;
      car->steerInput = steer;
    } else {
      bike->controlMode = game::ControlMode::touch;
      bike->activeControl = true;
      bike->accelFwd = gas;
      bike->accelBack = -brake;
      bike->steerAmount = steer;
    }
  }
  float forwardKmh() const { return glm::dot(body->velocity(), body->transform().forward()) * 3.6f; }
  float yawRate() const { return body->angularVelocity().y; }
};

struct Figures {
  float top = 0.f, zeroTo100 = INFINITY, brake = INFINITY, lateral = 0.f;
};

struct Trial {
  engine::Engine e;
  Pilot pilot;

  explicit Trial(const std::string& name) {
    e.addModule<engine::PhysicsWorld>();
    game::defineScenes(e.scenes(), e.templates());
    engine::SceneObject& floor = engine::SceneObject::create("Floor");
    floor.setTag("street");
    floor.transform().setPosition({0.f, -0.5f, 0.f});
    floor.add<engine::BoxCollider>(glm::vec3(4000.f, 1.f, 4000.f));
    auto made = e.templates().create("Vehicles/" + name, {0.f, 0.6f, -1800.f}, glm::quat(1.f, 0.f, 0.f, 0.f));
    if (!made) return;
    engine::SceneObject& root = **made;
    pilot.bike = root.get<game::BikeControl>();
    pilot.car = root.get<carphysics::CarController>();
    pilot.body = root.get<engine::RigidBody>();
    run(1.5, [](int) {});
  }
  bool ok() const { return pilot.body != nullptr; }
  template <class F>
  void run(double seconds, F each) {
    for (int i = 0; i < int(seconds / kStep); ++i) {
      each(i);
      e.frame(kStep);
    }
  }
  // Full throttle until `kmh`; false when not reached within `limit` s.
  bool reach(float kmh, double limit, double* seconds = nullptr) {
    pilot.controls(1.f, 0.f, 0.f);
    for (int i = 1; i <= int(limit / kStep); ++i) {
      e.frame(kStep);
      if (pilot.forwardKmh() >= kmh) {
        if (seconds) *seconds = i * kStep;
        return true;
      }
    }
    return false;
  }
};

Figures measure(const std::string& name) {
  Figures f;
  {
    Trial t(name);
    if (!t.ok()) return f;
    t.pilot.controls(1.f, 0.f, 0.f);
    float best = 0.f, fourSecondsAgo = 0.f;
    for (int i = 1; i <= int(60.0 / kStep); ++i) {
      t.e.frame(kStep);
      const float v = t.pilot.forwardKmh();
      if (v >= 100.f && !std::isfinite(f.zeroTo100)) f.zeroTo100 = float(i * kStep);
      best = std::max(best, v);
      if (i % 200 == 0) {
        if (i * kStep > 12.f && best - fourSecondsAgo < 0.3f) break;
        fourSecondsAgo = best;
      }
    }
    f.top = best;
  }
  {
    Trial t(name);
    if (t.reach(100.f, 40.0)) {
      t.pilot.controls(0.f, 1.f, 0.f);
      const glm::vec3 from = t.pilot.body->transform().position();
      int steps = 0;
      while (t.pilot.forwardKmh() > 1.f && steps++ < 2000) t.e.frame(kStep);
      f.brake = glm::length(t.pilot.body->transform().position() - from);
    }
  }
  {
    Trial t(name);
    if (t.reach(60.f, 40.0)) {
      float sum = 0.f;
      int n = 0;
      t.run(5.0, [&](int i) {
        t.pilot.controls(t.pilot.forwardKmh() < 60.f ? 1.f : 0.f, 0.f, 1.f);
        if (i >= 200) {
          sum += std::fabs(t.pilot.yawRate()) * std::max(t.pilot.forwardKmh(), 0.f) / 3.6f;
          ++n;
        }
      });
      if (t.pilot.body->transform().up().y > 0.5f && n) f.lateral = sum / float(n) / 9.81f;
    }
  }
  return f;
}

float round2(float x) { return std::round(x * 100.f) / 100.f; }

game::Upgradepage::Vehicles statsOf(const Figures& f) {
  return {round2(std::min(1.f, f.top / 320.f)), round2(std::isfinite(f.zeroTo100) ? std::min(1.f, 2.8f / f.zeroTo100) : 0.f),
          round2(std::min(1.f, f.lateral / 3.2f)), round2(std::isfinite(f.brake) ? std::min(1.f, 15.f / f.brake) : 0.f)};
}

}  // namespace

int main(int argc, char** argv) {
  const char* jsonPath = argc > 2 && std::strcmp(argv[1], "--json") == 0 ? argv[2] : nullptr;
  const auto catalogue = game::VehicleCatalogue::load(game::contentPath(game::VehicleCatalogue::kFile));
  std::FILE* json = jsonPath ? std::fopen(jsonPath, "w") : nullptr;
  if (json) std::fprintf(json, "{\n");
  std::printf("| # | vehicle | name | price | top km/h | 0-100 s | brake m | lateral g | shown speed / accel / handling / braking | measured |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|---|\n");
  bool allTrue = true;
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    const game::VehicleEntry& v = catalogue[i];
    const Figures f = measure(v.name);
    const auto m = statsOf(f);
    const auto& s = v.stats;
    const bool off = std::fabs(m.speed - s.speed) > 0.05f || std::fabs(m.acceleration - s.acceleration) > 0.05f ||
                     std::fabs(m.handling - s.handling) > 0.05f || std::fabs(m.braking - s.braking) > 0.05f;
    allTrue = allTrue && !off;
    std::printf("| %zu | %s | %s | %d | %.0f | %.2f | %.1f | %.2f | %.2f / %.2f / %.2f / %.2f | %.2f / %.2f / %.2f / %.2f%s |\n", i,
                v.displayName.c_str(), v.name.c_str(), v.price, f.top, f.zeroTo100, f.brake, f.lateral, s.speed,
                s.acceleration, s.handling, s.braking, m.speed, m.acceleration, m.handling, m.braking, off ? " !" : "");
    std::fflush(stdout);
    if (json)
      std::fprintf(json, "  \"%s\": {\"top\": %.2f, \"t100\": %.3f, \"brake\": %.2f, \"lateral\": %.3f}%s\n", v.name.c_str(),
                   f.top, std::isfinite(f.zeroTo100) ? f.zeroTo100 : 99.0, std::isfinite(f.brake) ? f.brake : 999.0,
                   f.lateral, i + 1 < catalogue.size() ? "," : "");
  }
  if (json) {
    std::fprintf(json, "}\n");
    std::fclose(json);
  }
  return allTrue ? 0 : 1;
}
