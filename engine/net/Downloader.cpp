#include "engine/net/Downloader.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/device/Device.h"
#include "engine/net/DownloadWorker.h"

namespace engine {

namespace {
constexpr const char* kSwitchedOff = "no network: it is switched off";
}  // namespace

// What the download thread and the handed-over results share with the downloader; it
// outlives the downloader while results still wait in the dispatcher.
struct Downloader::Shared {
  struct Asker {
    std::string url;
    Done done;
  };
  std::unordered_map<std::uint64_t, Asker> askers;  // main thread only
  int pending = 0;                               // main thread only
  int unhanded = 0;                              // lockstep: started, not handed over (main thread only)
  std::mutex mutex;                              // guards `held`
  std::condition_variable arrived;
  std::vector<std::pair<std::uint64_t, std::function<void()>>> held;  // lockstep: ended, waiting

  // Hands the result of download `id` to its asker, no longer pending (main thread). Every
  // failure is also reported, so none goes unsaid.
  void deliver(std::uint64_t id, Result<Download> result) {
    auto it = askers.find(id);
    if (it == askers.end()) return;
    Asker asker = std::move(it->second);
    askers.erase(it);
    --pending;
    if (!result) Log::report(LogLevel::Warning, "the download of " + asker.url + " failed: " + result.error());
    asker.done(std::move(result));
  }
};

Downloader::Downloader(MainThreadDispatcher& dispatcher, Device& device, Delivery delivery, DownloadLimits limits)
    : dispatcher_(dispatcher), device_(device), delivery_(delivery), limits_(limits),
      shared_(std::make_shared<Shared>()) {
  worker_ = std::make_unique<DownloadWorker>(
      limits_, [this, shared = shared_, device = &device_](std::uint64_t id, Result<Download> result,
                                                           DownloadWorker::Seen seen) {
        auto task = [shared, device, id, result = std::move(result), seen]() mutable {
          if (seen != DownloadWorker::Seen::NotTheNetwork) device->noteNetworkAnswer(seen == DownloadWorker::Seen::Answer);
          shared->deliver(id, std::move(result));
        };
        handOver(id, std::move(task));
      });
  if (!current_) install(this);
}

Downloader::~Downloader() {
  worker_.reset();  // joins the download thread before anything it uses goes
  // Results held back hold the shared part: let them go, and the askers with them.
  std::lock_guard lock(shared_->mutex);
  shared_->held.clear();
  shared_->askers.clear();
  if (current_ == this) install(nullptr);
}

void Downloader::handOver(std::uint64_t id, std::function<void()> task) {
  if (delivery_ == Delivery::AsTheyArrive) {
    dispatcher_.post(std::move(task));
    return;
  }
  {
    std::lock_guard lock(shared_->mutex);
    shared_->held.emplace_back(id, std::move(task));
  }
  shared_->arrived.notify_all();
}

void Downloader::fetch(DownloadRequest request, Done done, OnWorker onWorker) {
  const std::uint64_t id = nextId_++;
  shared_->askers.emplace(id, Shared::Asker{request.url, std::move(done)});
  ++shared_->pending;
  if (delivery_ == Delivery::Lockstep) ++shared_->unhanded;
  const auto failNow = [&](std::string why) {
    handOver(id, [shared = shared_, id, why = std::move(why)] {
      shared->deliver(id, Result<Download>::failure(why));
    });
  };
  const bool local = isLocalFileAddress(request.url);
  if (!isWebAddress(request.url) && !(local && request.allowLocalFile)) {
    failNow(local ? "a file address is not taken here" : "not an http or https address: \"" + request.url + "\"");
    return;
  }
  if (!local && !device_.networkSwitchedOn()) {
    failNow(kSwitchedOff);
    return;
  }
  worker_->add({id, std::move(request), std::move(onWorker)});
}

int Downloader::pending() const { return shared_->pending; }

void Downloader::onInput() {
  // Once per switching off: what is under way then is cut; later fetches fail at once.
  const bool off = !device_.networkSwitchedOn();
  if (off && !cutSent_ && shared_->pending > 0) worker_->cutAll(kSwitchedOff);
  cutSent_ = off && (cutSent_ || shared_->pending > 0);
  if (delivery_ == Delivery::Lockstep) waitAndHandOverAll();
}

void Downloader::waitAndHandOverAll() {
  if (shared_->unhanded == 0) return;
  std::vector<std::pair<std::uint64_t, std::function<void()>>> ended;
  {
    std::unique_lock lock(shared_->mutex);
    const auto all = std::size_t(shared_->unhanded);
    shared_->arrived.wait(lock, [&] { return shared_->held.size() >= all; });
    ended.swap(shared_->held);
  }
  std::sort(ended.begin(), ended.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [id, task] : ended) dispatcher_.post(std::move(task));
  shared_->unhanded -= int(ended.size());
}

}  // namespace engine
