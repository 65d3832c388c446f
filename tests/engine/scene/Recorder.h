/*
 * Gives the scene tests a component that writes down its hook calls, so that a test can compare
 * their order across several objects.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace testing_support {

// Keeps "<label>:<hook>" for every hook call, in order, in a list shared by a test.
class Recorder : public engine::Component {
 public:
  // Only a reference to the list is kept, so the list must outlive the component.
  Recorder(std::vector<std::string>& log, std::string label) : log_(log), label_(std::move(label)) {}
  // When false, this silences the step, frame and after entries, leaving the lifecycle ones
  // readable over long runs.
  bool recordFrames = true;

  void onCreated() override { add("created"); }
  void onShown() override { add("shown"); }
  void onHidden() override { add("hidden"); }
  void onFirstRun() override { add("first"); }
  void onPhysicsStep() override {
    if (recordFrames) add("step");
  }
  void onFrame() override {
    if (recordFrames) add("frame");
  }
  void onAfterFrame() override {
    if (recordFrames) add("after");
  }
  void onDestroyed() override { add("destroyed"); }

 private:
  void add(const char* hook) { log_.push_back(label_ + ":" + hook); }
  std::vector<std::string>& log_;
  std::string label_;
};

}  // namespace testing_support
