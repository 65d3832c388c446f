#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Result.h"
#include "engine/net/Download.h"

namespace engine {

// The download thread: runs every transfer side by side over libcurl and says when each
// has ended. Certificates are verified, redirects are followed a few times and only to
// http or https, and the limits' time-outs and sizes hold. libcurl stays inside the .cpp.
class DownloadWorker {
 public:
  // What an ended transfer tells about the network.
  enum class Seen { NotTheNetwork, Answer, NoAnswer };
  struct Job {
    std::uint64_t id = 0;
    DownloadRequest request;
    // Runs on the download thread with a successful download (decoding a picture there
    // keeps the main loop smooth).
    std::function<void(Download&)> onWorker;
  };
  // Called on the download thread when a job has ended.
  using Ended = std::function<void(std::uint64_t id, Result<Download> result, Seen seen)>;

  DownloadWorker(const DownloadLimits& limits, Ended ended);
  // Stops the thread; jobs still running end without a word.
  ~DownloadWorker();
  DownloadWorker(const DownloadWorker&) = delete;
  DownloadWorker& operator=(const DownloadWorker&) = delete;

  void add(Job job);
  // Every job added so far that is still running or waiting ends at once with `why` as
  // its error; jobs added later are not touched.
  void cutAll(std::string why);

 private:
  struct Transfer;
  void run();
  void startWaiting();
  void cutRunning();
  void finishDone();
  void end(Transfer& t, Result<Download> result, Seen seen);

  const DownloadLimits limits_;
  const Ended ended_;
  void* multi_ = nullptr;  // CURLM
  std::mutex mutex_;       // guards the five below
  std::vector<Job> waiting_;
  std::string cutWhy_;
  std::uint64_t lastAdded_ = 0;
  std::uint64_t cutUpTo_ = 0;  // jobs up to this id are to be cut
  bool cut_ = false;
  bool stop_ = false;
  std::vector<std::unique_ptr<Transfer>> running_;  // download thread only
  std::thread thread_;
};

}  // namespace engine
