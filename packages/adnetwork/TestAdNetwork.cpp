/*
 * Plays an ad service inside the process. Client calls check and change the ad's stage on the main
 * thread and schedule the resulting event on worker_; onInput lets the worker run up to the
 * frame's time, then writes the log lines it left. A successful ad goes from Fresh through Loading
 * and Loaded to Showing and Used. Closing and destroying an ad both end in takeDown, which removes
 * the screen and lets game time run again. Scheduled ad tasks hold the shared state and check for
 * Destroyed first, so destroying an ad silences its pending answers.
 */
#include "packages/adnetwork/TestAdNetwork.h"

#include <utility>

#include "engine/core/EventNames.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/module/ModuleHost.h"
#include "engine/scene/SceneObject.h"
#include "packages/adnetwork/TestAdScreen.h"
#include "packages/adnetwork/TestBannerBar.h"

namespace adnetwork {
namespace {

using Stage = AdState::Stage;
namespace ev = engine::ev;

std::string_view stageName(Stage stage) {
  switch (stage) {
    case Stage::Fresh: return "fresh";
    case Stage::Loading: return "loading";
    case Stage::Loaded: return "loaded";
    case Stage::Failed: return "failed";
    case Stage::Showing: return "showing";
    case Stage::Used: return "used";
    case Stage::Destroyed: return "destroyed";
  }
  return "fresh";
}

}  // namespace

TestAdNetwork::TestAdNetwork(engine::ModuleHost& host, std::uint64_t seed) : host_(host), random_(seed) {
  current_ = this;
}

TestAdNetwork::~TestAdNetwork() {
  // A network made later may have become the current one; it must stay registered.
  if (current_ == this) current_ = nullptr;
  // An ad still on screen holds game time, and nothing else would release it once the network is
  // gone.
  if (onScreen_) host_.time().holdGameTime(false);
}

TestAdNetwork* TestAdNetwork::reach(std::string_view what) {
  if (!current_)
    engine::Log::report(engine::LogLevel::Warning, "no ad network is installed: cannot " + std::string(what));
  return current_;
}

bool TestAdNetwork::fullScreenAdShown() const { return static_cast<bool>(screen_); }

engine::Button* TestAdNetwork::closeButton() const { return screen_ ? screen_->closeButton() : nullptr; }

bool TestAdNetwork::bannerShown() const { return static_cast<bool>(bannerBar_) && bannerBar_->object().shownSelf(); }

// ---- the event log

void TestAdNetwork::note(std::string_view ev, const AdState& ad, std::vector<engine::EventField> more) {
  std::vector<engine::EventField> fields{{"kind", kindName(ad.kind)}};
  for (auto& f : more) fields.push_back(std::move(f));
  // Called from both threads: main-thread lines are written at once, while the worker's are queued
  // for writeNotes.
  if (!worker_.onWorker()) {
    host_.events().emit(ev, std::move(fields));
    return;
  }
  // The event log is the main thread's: the line waits for the end of this advance.
  std::lock_guard lock(notesMutex_);
  notes_.push_back({std::string(ev), std::move(fields)});
}

void TestAdNetwork::writeNotes() {
  std::vector<Note> notes;
  {
    std::lock_guard lock(notesMutex_);
    // Swapping keeps the lock short and leaves the queue empty, so each line is written once and
    // emitting happens unlocked.
    notes.swap(notes_);
  }
  for (Note& n : notes) host_.events().emit(n.ev, std::move(n.fields));
}

void TestAdNetwork::onInput() {
  // The worker must advance first, so that the lines it leaves are written in this same frame.
  worker_.advanceTo(host_.time().realSinceStart());
  writeNotes();
}

// ---- initialising

void TestAdNetwork::initialize(std::function<void(const InitializationStatus&)> onComplete) {
  // The task owns the callback and builds the status when it runs; an empty callback is simply
  // skipped.
  worker_.schedule(behaviour_.initSeconds, [done = std::move(onComplete)] {
    InitializationStatus status;
    status.adapters["TestAdNetwork"] = {true, "test ads, answered in this process"};
    if (done) done(status);
  });
}

// ---- loading

std::optional<AdError> TestAdNetwork::loadOutcome(AdKind kind) {
  const NetworkBehaviour::Kind& b = behaviour_.of(kind);
  // The checks are ranked: being offline wins over a configured failure, and both win over the
  // fill chance. With fill 0.25, a draw of 0.2 finds an ad and 0.3 gives NoFill.
  if (!host_.device().networkReachable()) return AdError{AdError::NetworkError, "The device is offline."};
  if (b.failure == NetworkBehaviour::Failure::Load) return AdError{AdError::NetworkError, "Network error."};
  // Drawn only when it can go either way, so a sure fill uses no random number.
  const bool filled = b.fill >= 1.f || (b.fill > 0.f && random_.value() < b.fill);
  if (!filled) return AdError{AdError::NoFill, "No fill."};
  return std::nullopt;
}

void TestAdNetwork::load(const std::shared_ptr<AdState>& ad) {
  if (ad->destroyed()) return;
  note(ev::AdRequest, *ad, {{"unit", ad->unitId}});
  std::optional<AdError> outcome;
  const Stage stage = ad->stage;
  if (stage == Stage::Fresh || stage == Stage::Failed) {
    // Decided now, on the main thread, so changing the behaviour while the load is pending does
    // not alter its answer. A Failed ad may load again.
    outcome = loadOutcome(ad->kind);
    ad->stage = Stage::Loading;
  } else {
    // An ad object loads once; a new ad needs a new object.
    outcome = AdError{AdError::InvalidRequest,
                      "The ad object is " + std::string(stageName(stage)) + "; make a new one."};
  }
  // A refused repeat load must not spoil the ad: one already Loaded gets the InvalidRequest event
  // but can still be shown.
  const bool keepsStage = stage != Stage::Fresh && stage != Stage::Failed;
  worker_.schedule(behaviour_.of(ad->kind).loadSeconds, [this, ad, outcome, keepsStage] {
    // The ad may have been destroyed during the wait; then the request stays in the log without an
    // answer.
    if (ad->destroyed()) return;
    if (!outcome) {
      // Set before the event, so that a handler asking IsLoaded gets true.
      ad->stage = Stage::Loaded;
      note(ev::AdLoaded, *ad);
      ad->loaded.raise();
      return;
    }
    if (!keepsStage) ad->stage = Stage::Failed;
    note(ev::AdFailed, *ad, {{"stage", "load"}, {"code", int(outcome->code)}, {"message", outcome->message}});
    ad->failedToLoad.raise(*outcome);
  });
}

// ---- full-screen ads

void TestAdNetwork::failShow(const std::shared_ptr<AdState>& ad, AdError error) {
  note(ev::AdFailed, *ad, {{"stage", "show"}, {"code", int(error.code)}, {"message", error.message}});
  // The line is logged at once, but the event comes from the worker, so handlers do not run inside
  // the Show call. The stage is left to the caller.
  worker_.schedule(0.0, [ad, error] {
    if (!ad->destroyed()) ad->failedToShow.raise(error);
  });
}

void TestAdNetwork::show(const std::shared_ptr<AdState>& ad) {
  if (ad->destroyed()) return;
  const Stage stage = ad->stage;
  if (stage == Stage::Used || stage == Stage::Showing)
    return failShow(ad, {AdError::AlreadyShown, "The ad has already been shown."});
  if (stage != Stage::Loaded) return failShow(ad, {AdError::NotReady, "The ad is not ready to be shown."});
  // The ad keeps its Loaded stage here and can be shown once the other has closed.
  if (onScreen_) return failShow(ad, {AdError::ShowFailed, "Another full-screen ad is on screen."});
  if (behaviour_.of(ad->kind).failure == NetworkBehaviour::Failure::Show) {
    // A configured show failure uses the ad up: showing it again gives AlreadyShown.
    ad->stage = Stage::Used;
    return failShow(ad, {AdError::ShowFailed, "The ad could not be shown."});
  }

  ad->stage = Stage::Showing;
  onScreen_ = ad;
  rewardPending_ = false;
  note(ev::AdShow, *ad, {{"unit", ad->unitId}});
  TestAdScreen::Content content{ad->kind, ad->unitId, behaviour_.videoSeconds};
  // The callbacks are, in order, the close and the earned reward; both return early when no ad is
  // on screen.
  screen_ = &TestAdScreen::open(content, {[this] { closeScreen(); }, [this] { rewardEarned(); }});
  // The game is behind the ad: its time stands still until the ad closes.
  host_.time().holdGameTime(true);
  worker_.schedule(0.0, [ad] {
    if (!ad->destroyed()) ad->opening.raise();
  });
}

void TestAdNetwork::raiseReward(const std::shared_ptr<AdState>& ad) {
  const Reward reward;
  note(ev::AdReward, *ad, {{"type", reward.type}, {"amount", reward.amount}});
  worker_.schedule(0.0, [ad, reward] {
    if (!ad->destroyed()) ad->earnedReward.raise(reward);
  });
}

void TestAdNetwork::rewardEarned() {
  // Under RewardFirst the reward is raised as soon as it is earned; under CloseFirst only a flag
  // is set, which closeScreen pays. Destroying the ad in between drops the reward.
  if (!onScreen_) return;
  if (behaviour_.rewardOrder == NetworkBehaviour::RewardOrder::RewardFirst)
    raiseReward(onScreen_);
  else
    rewardPending_ = true;  // paid after the close
}

void TestAdNetwork::closeScreen() {
  if (!onScreen_) return;
  // Emptied first, so a second close finds nothing to do; the local pointer keeps the state alive
  // for the rest.
  const std::shared_ptr<AdState> ad = std::exchange(onScreen_, nullptr);
  // Read before takeDown, which clears the flag.
  const bool paysNow = rewardPending_;
  takeDown(*ad);
  ad->stage = Stage::Used;
  note(ev::AdClosed, *ad);
  worker_.schedule(0.0, [ad] {
    if (!ad->destroyed()) ad->closed.raise();
  });
  if (paysNow) raiseReward(ad);
}

void TestAdNetwork::takeDown(AdState& ad) {
  // Serves both paths: closeScreen has already emptied onScreen_, while destroy has not. If
  // another ad is on screen, onScreen_ stays set and that ad's screen and time hold are left
  // alone.
  if (onScreen_.get() == &ad) onScreen_.reset();
  if (!onScreen_ && screen_) {
    screen_->dismiss();
    screen_ = nullptr;
    rewardPending_ = false;
    host_.time().holdGameTime(false);
  }
  if (banner_.get() == &ad) {
    if (bannerBar_) bannerBar_->object().destroy();
    bannerBar_ = nullptr;
    banner_.reset();
  }
}

void TestAdNetwork::destroy(AdState& ad) {
  if (ad.destroyed()) return;
  // Marked before the handlers go, so a worker task that starts later stops at its check. The
  // screen is cleared only if a network exists.
  ad.stage = Stage::Destroyed;
  ad.clearHandlers();
  if (current_) current_->takeDown(ad);
}

// ---- banners

void TestAdNetwork::showBanner(const std::shared_ptr<AdState>& banner, AdPosition position) {
  if (banner->destroyed() || banner->bannerShown) return;
  if (banner->stage != Stage::Loaded) {
    engine::Log::report(engine::LogLevel::Warning, "the banner " + banner->unitId + " is not loaded: nothing to show");
    return;
  }
  // Without this reset the replaced banner would still count as shown, and its next Show would
  // return early.
  if (banner_ && banner_ != banner) banner_->bannerShown = false;  // one banner bar on screen
  // A banner that was only hidden still has its bar, so it is shown again without building a new
  // one.
  if (banner_ != banner || !bannerBar_) {
    if (bannerBar_) bannerBar_->object().destroy();
    banner_ = banner;
    bannerBar_ = &TestBannerBar::open(banner->unitId, position, [this] { bannerPressed(); });
  }
  bannerBar_->object().show();
  banner->bannerShown = true;
  note(ev::AdShow, *banner, {{"unit", banner->unitId}});
}

void TestAdNetwork::hideBanner(AdState& banner) {
  if (!banner.bannerShown) return;
  banner.bannerShown = false;
  // The bar is hidden, not destroyed, and banner_ stays set, ready for the next show.
  if (banner_.get() == &banner && bannerBar_) bannerBar_->object().hide();
  note(ev::AdHide, banner);
}

void TestAdNetwork::bannerPressed() {
  if (!banner_) return;
  // The advertiser's page opens over the game, and the player comes straight back.
  const std::shared_ptr<AdState> banner = banner_;
  note(ev::AdClosed, *banner, {{"after", "press"}});
  // One task raises both events, so opening comes before closed with nothing of the network's
  // between them.
  worker_.schedule(0.0, [banner] {
    if (banner->destroyed()) return;
    banner->opening.raise();
    banner->closed.raise();
  });
}

}  // namespace adnetwork
