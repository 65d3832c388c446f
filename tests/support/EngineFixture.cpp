/*
 * Hooks the test's own records into a fresh engine: events go to one list, opened addresses to
 * another, and the helpers drive frames and scenes by hand.
 */
#include "tests/support/EngineFixture.h"

namespace testing_support {

EngineFixture::EngineFixture() {
  listener_ = engine.events().addListener([this](const engine::Event& e) { events.push_back(e); });
  engine.device().setUrlOpener([this](const std::string& url) {
    openedUrls.push_back(url);
    return true;
  });
}

void EngineFixture::TearDown() { engine.runtime().destroyAll(); }

// The event list is destroyed before the engine, so the listener must be gone by then.
EngineFixture::~EngineFixture() { engine.events().removeListener(listener_); }

void EngineFixture::runFrames(int n, float dt) {
  for (int i = 0; i < n; ++i) engine.frame(dt);
}

void EngineFixture::runSeconds(double seconds, float dt) {
  // The nanosecond taken off keeps a rounding shortfall in the summed time from costing an extra
  // frame.
  const double end = engine.time().realSinceStart() + seconds - 1e-9;
  while (engine.time().realSinceStart() < end) engine.frame(dt);
}

void EngineFixture::loadScene(const std::string& name, int build, std::function<void()> make) {
  engine.scenes().define({name, build, std::move(make), {}});
  engine.scenes().load(name);
  engine.scenes().update();
}

std::vector<engine::Event> EngineFixture::eventsNamed(std::string_view ev) const {
  std::vector<engine::Event> out;
  for (const auto& e : events)
    if (e.ev == ev) out.push_back(e);
  return out;
}

}  // namespace testing_support
