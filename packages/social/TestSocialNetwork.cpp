/*
 * Plays the social network's part: initialisation, login with a screen, logout, and an event for
 * each outcome. Results go through `later`, which times them on the worker and then posts them to
 * the main thread; the worker's clock only moves in `onInput`. A login runs from `logIn` through
 * the screen to `answer` and ends in `finishLogin`, with `loginCallback_` held all the way.
 */
#include "packages/social/TestSocialNetwork.h"

#include <cstdio>
#include <utility>

#include "engine/core/EventLog.h"
#include "engine/core/EventNames.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/module/ModuleHost.h"
#include "packages/social/SocialLoginScreen.h"

namespace social {
namespace {

// Two words give "public_profile,email"; an empty list gives an empty string, which `note` leaves
// out of the event.
std::string joined(const std::vector<std::string>& words) {
  std::string all;
  for (const std::string& w : words) all += (all.empty() ? "" : ",") + w;
  return all;
}

}  // namespace

TestSocialNetwork::TestSocialNetwork(engine::ModuleHost& host, std::uint64_t seed)
    : host_(host), random_(seed ^ 0x50C1A1ull) {
  current_ = this;
}

TestSocialNetwork::~TestSocialNetwork() {
  // Dismissed rather than answered, since its callback points into this object.
  if (SocialLoginScreen* screen = screen_.get()) screen->dismiss();
  // A newer network may have taken the place already; it must stay current.
  if (current_ == this) current_ = nullptr;
}

SocialLoginScreen* TestSocialNetwork::loginScreen() const { return screen_.get(); }

void TestSocialNetwork::onInput() { worker_.advanceTo(host_.time().realSinceStart()); }

void TestSocialNetwork::later(double delaySeconds, std::function<void()> task) {
  // Worked out on the network's thread, delivered on the main thread, as long as the
  // network is still there (the worker goes first, so nothing runs after that).
  worker_.schedule(delaySeconds, [this, task = std::move(task)] {
    // Without a dispatcher the task is dropped.
    if (engine::MainThreadDispatcher* main = engine::MainThreadDispatcher::current())
      main->post([this, task] {
        // The network may have gone between the post and its delivery; this compares pointers
        // before anything of it is used.
        if (current_ == this) task();
      });
  });
}

void TestSocialNetwork::note(std::string_view action, std::string_view outcome, std::string permissions) {
  std::vector<engine::EventField> fields{{"action", action}, {"outcome", outcome}};
  if (!permissions.empty()) fields.emplace_back("permissions", std::move(permissions));
  host_.events().emit(engine::ev::Social, std::move(fields));
}

void TestSocialNetwork::init(std::function<void()> onInitComplete, std::function<void(bool)> onHideUnity) {
  onHideUnity_ = std::move(onHideUnity);
  initStarted_ = true;
  // The delay is read now, but whether it fails is read when the delay is over. The callback runs
  // either way.
  later(behaviour_.initSeconds, [this, done = std::move(onInitComplete)] {
    initialized_ = !behaviour_.initFails;
    note("init", initialized_ ? "done" : "failed");
    if (done) done();
  });
}

void TestSocialNetwork::activateApp() { note("activate", initialized_ ? "done" : "failed"); }

void TestSocialNetwork::logIn(std::vector<std::string> permissions, std::function<void(const LoginResult&)> callback) {
  // The screen marks the time until the player answers, the callback the wait after that. A second
  // login is refused with an error and leaves the first one untouched.
  if (screen_ || loginCallback_) {
    later(0.0, [callback = std::move(callback)] {
      if (callback) callback({.Cancelled = false, .Error = "a login is under way"});
    });
    return;
  }
  asked_ = std::move(permissions);
  loginCallback_ = std::move(callback);
  if (onHideUnity_) onHideUnity_(false);
  screen_ = &SocialLoginScreen::open(std::string(host_.device().productName()), asked_,
                                     [this](bool confirmed) { answer(confirmed); });
}

void TestSocialNetwork::answer(bool confirmed) {
  screen_ = nullptr;
  if (onHideUnity_) onHideUnity_(true);
  if (!confirmed) {
    // Even a refusal goes through `later`, so the game's callback never runs inside the button
    // press.
    later(0.0, [this] { finishLogin({.Cancelled = true, .Error = {}}); });
    return;
  }
  later(behaviour_.loginSeconds, [this] {
    if (behaviour_.loginFails) {
      finishLogin({.Cancelled = false, .Error = "the network could not be reached"});
      return;
    }
    char user[24], secret[40];
    // "10" and ten digits, zero-padded: a draw of 42 gives 100000000042.
    std::snprintf(user, sizeof user, "10%010u", random_.nextU32());
    std::snprintf(secret, sizeof secret, "%08x%08x%08x%08x", random_.nextU32(), random_.nextU32(), random_.nextU32(),
                  random_.nextU32());
    // Set before finishing, so the callback already finds the player logged in.
    token_ = AccessToken{user, secret, asked_};
    finishLogin({});
  });
}

void TestSocialNetwork::finishLogin(const LoginResult& result) {
  note("login", result.Cancelled ? "cancelled" : (result.Error.empty() ? "done" : "failed"),
       result.Cancelled || !result.Error.empty() ? std::string() : joined(asked_));
  // Cleared before the call, so the callback may start a new login at once without being refused.
  auto callback = std::exchange(loginCallback_, nullptr);
  if (callback) callback(result);
}

void TestSocialNetwork::logOut() {
  token_.reset();
  note("logout", "done");
}

}  // namespace social
