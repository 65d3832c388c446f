#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Engine.h"

namespace testing_support {

// A fresh engine for each test, with helpers to run frames on a fixed frame time and
// to record the event log.
class EngineFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  EngineFixture();
  ~EngineFixture() override;
  // Destroys every object while the test's own members still live (hooks may use them).
  void TearDown() override;

  // Runs `n` frames of `dt` real seconds each.
  void runFrames(int n, float dt = kFrame);
  // Runs frames of `dt` until `seconds` of real time have passed.
  void runSeconds(double seconds, float dt = kFrame);
  // Defines a scene whose objects `make` builds, then loads it at once.
  void loadScene(const std::string& name, int build, std::function<void()> make);

  std::vector<engine::Event> eventsNamed(std::string_view ev) const;

  engine::Engine engine;
  std::vector<engine::Event> events;
  // What reached the device's address opener: no test starts the desktop's browser.
  std::vector<std::string> openedUrls;

 private:
  int listener_ = 0;
};

}  // namespace testing_support
