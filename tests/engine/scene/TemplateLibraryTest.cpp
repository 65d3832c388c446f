/*
 * Checks that a named template builds a new object tree on each request, and that an unknown name
 * comes back as an error value. A template is a function that fills a root object. The library
 * runs it, places the root, and only then lets the created and shown hooks run, all before
 * create() returns.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/scene/Recorder.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::SceneObject;
using testing_support::Recorder;

class Spawned : public engine::Component {
 public:
  // All three parts start at -1, so neither a hook that never ran nor one that saw the origin
  // could pass for (1, 2, 3).
  glm::vec3 positionWhenCreated{-1.f};
  bool wheelThereWhenCreated = false;
  void onCreated() override {
    positionWhenCreated = transform().position();
    wheelThereWhenCreated = object().findChild("Wheel") != nullptr;
  }
};

class Templates : public testing_support::EngineFixture {
 protected:
  std::vector<std::string> log;
};

TEST_F(Templates, CreateBuildsACopyWhoseHooksRunInsideTheCall) {
  engine.templates().define("Vehicles/Bike1", [&](SceneObject& root) {
    root.add<Spawned>();
    root.add<Recorder>(log, "bike");
    // Added after Spawned, yet its created hook finds the wheel, because hooks wait for the whole
    // tree.
    SceneObject::create("Wheel", &root);
  });
  loadScene("S", 5, [] {});
  // glm takes w first, so this quaternion means no rotation.
  auto made = engine.templates().create("Vehicles/Bike1", {1, 2, 3}, glm::quat(1, 0, 0, 0));
  ASSERT_TRUE(made);
  SceneObject* bike = made.value();
  // The object is named after the last part of the template's path.
  EXPECT_EQ(bike->name(), "Bike1");
  EXPECT_EQ(log, (std::vector<std::string>{"bike:created", "bike:shown"}));
  EXPECT_EQ(bike->get<Spawned>()->positionWhenCreated, glm::vec3(1, 2, 3));
  EXPECT_TRUE(bike->get<Spawned>()->wheelThereWhenCreated);

  auto second = engine.templates().create("Vehicles/Bike1");
  ASSERT_TRUE(second);
  EXPECT_NE(second.value(), bike) << "each creation is a fresh copy";
}

TEST_F(Templates, AMissingTemplateIsAnErrorValue) {
  engine::Log::setStderr(false);
  std::vector<std::string> reported;
  const int sink = engine::Log::addSink([&](engine::LogLevel, std::string_view t) { reported.emplace_back(t); });
  loadScene("S", 5, [] {});
  auto made = engine.templates().create("Vehicles/NoSuchCar");
  // The sink writes to reported by reference, so it has to go before that list does.
  engine::Log::removeSink(sink);
  engine::Log::setStderr(true);
  EXPECT_FALSE(made);
  EXPECT_NE(made.error().find("Vehicles/NoSuchCar"), std::string::npos);
  ASSERT_EQ(reported.size(), 1u);
  // A failed creation leaves no half-built object behind.
  EXPECT_EQ(engine.runtime().objectCount(), 0u);
}

}  // namespace
