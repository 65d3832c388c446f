#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "engine/net/Download.h"
#include "engine/module/EngineModule.h"

namespace engine {

class Device;
class DownloadWorker;
class MainThreadDispatcher;

// Web downloads for the game: each fetch runs on the download thread and its result is
// handed to the main-thread dispatcher, so `done` always runs on the main loop, never
// inside `fetch`. A failure is an error value saying what went wrong, and a reported log
// line naming the address; never a crash.
//
// The device's reachability follows what the downloads see (an answer from a server, or
// none); while the device's network is switched off every download fails at once and
// those under way are cut.
//
// Delivery: a run in real time hands each result over as soon as it has arrived. A
// headless run (Lockstep) waits, at the start of each frame, for every download under way
// and hands the results over in the order the downloads were started: downloads then take
// no game time, and the same run gives the same event log.
class Downloader : public EngineModule {
 public:
  enum class Delivery { AsTheyArrive, Lockstep };
  using Done = std::function<void(Result<Download>)>;
  using OnWorker = std::function<void(Download&)>;

  Downloader(MainThreadDispatcher& dispatcher, Device& device, Delivery delivery, DownloadLimits limits = {});
  ~Downloader() override;
  Downloader(const Downloader&) = delete;
  Downloader& operator=(const Downloader&) = delete;

  // Starts a download. `onWorker` (optional) runs on the download thread with a
  // successful download before `done` gets it.
  void fetch(DownloadRequest request, Done done, OnWorker onWorker = {});
  // Downloads started whose `done` has not run yet.
  int pending() const;
  const DownloadLimits& limits() const { return limits_; }

  // Cuts the downloads when the network has been switched off; in lockstep, hands over
  // every result (waiting for those under way).
  void onInput() override;

  static Downloader* current() { return current_; }
  static void install(Downloader* d) { current_ = d; }

 private:
  struct Shared;
  void handOver(std::uint64_t id, std::function<void()> task);
  void failAtOnce(std::uint64_t id, Done done, std::string why);
  void waitAndHandOverAll();

  MainThreadDispatcher& dispatcher_;
  Device& device_;
  const Delivery delivery_;
  const DownloadLimits limits_;
  std::shared_ptr<Shared> shared_;
  std::unique_ptr<DownloadWorker> worker_;
  std::uint64_t nextId_ = 1;
  bool cutSent_ = false;  // the downloads under way have been cut since the network went off
  static inline Downloader* current_ = nullptr;
};

}  // namespace engine
