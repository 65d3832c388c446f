/*
 * Runs downloads on one thread that owns the running transfers and drives them through a libcurl
 * multi handle. Other threads only leave jobs, cuts and the stop flag under the mutex, then wake
 * the loop. Each round applies a cut, starts the waiting jobs, lets libcurl work, reports what has
 * finished and sleeps. A job's end is reported through end(), which zeroes its id to mark it for
 * removal, so job ids must be non-zero, and they must rise in the order of adding for cuts to
 * work.
 */
#include "engine/net/DownloadWorker.h"

#include <curl/curl.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <utility>

namespace engine {
namespace {

constexpr const char* kUserAgent = "StuntRider/0.1";
// Loopback never goes through a proxy the machine may have set.
constexpr const char* kNoProxy = "localhost,127.0.0.1,::1";

void initialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Uses the largest unit that divides evenly: 4194304 gives "4 MB", 262144 gives "256 KB" and 1500
// gives "1500 bytes".
std::string sizeWords(std::size_t bytes) {
  if (bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MB";
  if (bytes % 1024 == 0) return std::to_string(bytes / 1024) + " KB";
  return std::to_string(bytes) + " bytes";
}

std::string tooBigWords(const DownloadRequest& r, std::size_t cap) {
  return std::string("larger than the ") + sizeWords(cap) + " a " +
         (r.kind == DownloadKind::Document ? "document" : "picture") + " may be";
}

// What an ended web transfer says about the network. A server reached (whatever it said
// after, a refusal included) means the network is there; no connection for want of a route
// or a reply means it is not; a name that does not resolve says nothing, for it is far more
// often an address that does not exist than a network that is down.
DownloadWorker::Seen whatTheNetworkDid(CURL* e, CURLcode code, long status) {
  using Seen = DownloadWorker::Seen;
  if (status > 0) return Seen::Answer;
  if (code == CURLE_COULDNT_RESOLVE_HOST || code == CURLE_COULDNT_RESOLVE_PROXY) return Seen::NotTheNetwork;
  long osError = 0;
  curl_off_t connected = 0;
  curl_easy_getinfo(e, CURLINFO_OS_ERRNO, &osError);
  curl_easy_getinfo(e, CURLINFO_CONNECT_TIME_T, &connected);
  // A connect time above zero means a connection was made, so a time-out after that still counts
  // as Answer. A time-out before it falls through to NoAnswer.
  if (osError == ECONNREFUSED || connected > 0) return Seen::Answer;
  if (code == CURLE_COULDNT_CONNECT || code == CURLE_OPERATION_TIMEDOUT) return Seen::NoAnswer;
  return Seen::NotTheNetwork;
}

}  // namespace

// One job with its curl handle and the bytes so far. libcurl holds pointers to this object and its
// error buffer, so a started transfer must stay at one address; running_ keeps it behind a
// unique_ptr.
struct DownloadWorker::Transfer {
  Job job;
  CURL* easy = nullptr;
  std::size_t cap = 0;
  bool tooBig = false;
  Download download;
  char error[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    // The handle must already be out of the multi handle by now, which each path that drops a
    // started transfer sees to.
    if (easy) curl_easy_cleanup(easy);
  }

  static size_t write(char* data, size_t size, size_t count, void* self) {
    auto& t = *static_cast<Transfer*>(self);
    const size_t n = size * count;
    // Checked before storing, so the buffer never grows past the cap. Returning less than n makes
    // libcurl fail with a write error, and tooBig lets finishDone name the real cause.
    if (t.download.bytes.size() + n > t.cap) {
      t.tooBig = true;
      return 0;  // ends the transfer
    }
    t.download.bytes.insert(t.download.bytes.end(), reinterpret_cast<std::uint8_t*>(data),
                            reinterpret_cast<std::uint8_t*>(data) + n);
    return n;
  }
};

DownloadWorker::DownloadWorker(const DownloadLimits& limits, Ended ended) : limits_(limits), ended_(std::move(ended)) {
  initialiseCurlOnce();
  multi_ = curl_multi_init();
  // Started last, since run() uses the multi handle at once.
  thread_ = std::thread([this] { run(); });
}

// The thread is joined before running_ and the multi handle are touched, as it uses both without a
// lock. The worker must not be destroyed from its own callbacks, because the join would then wait
// for itself.
DownloadWorker::~DownloadWorker() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
  thread_.join();
  for (auto& t : running_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
  running_.clear();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void DownloadWorker::add(Job job) {
  {
    std::lock_guard lock(mutex_);
    // Read before the move below, and under the same lock, so a cut sees this job both counted and
    // queued.
    lastAdded_ = job.id;
    waiting_.push_back(std::move(job));
  }
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

// Only notes the request; the download thread carries it out. With jobs 4 and 5 added, then a cut,
// then job 6, the bound is 5: the first two fail and 6 goes on. A second cut before the thread
// looks replaces the reason and the bound.
void DownloadWorker::cutAll(std::string why) {
  {
    std::lock_guard lock(mutex_);
    cut_ = true;
    cutUpTo_ = lastAdded_;
    cutWhy_ = std::move(why);
  }
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void DownloadWorker::run() {
  auto* multi = static_cast<CURLM*>(multi_);
  for (;;) {
    {
      std::lock_guard lock(mutex_);
      if (stop_) return;
    }
    // Comes before startWaiting, so a waiting job that was cut ends without a transfer being
    // opened.
    cutRunning();
    startWaiting();
    int stillRunning = 0;
    curl_multi_perform(multi, &stillRunning);
    finishDone();
    // Sleeps until there is network activity, a wakeup or one second has passed. A wakeup sent
    // before the poll begins makes it return at once, so a job added just earlier is not left
    // waiting.
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
}

void DownloadWorker::startWaiting() {
  std::vector<Job> jobs;
  {
    std::lock_guard lock(mutex_);
    // Takes the whole queue in one go, so the lock is not held while handles are set up.
    jobs.swap(waiting_);
  }
  for (Job& job : jobs) {
    auto t = std::make_unique<Transfer>();
    t->job = std::move(job);
    t->cap = limits_.maxBytes(t->job.request.kind);
    t->download.url = t->job.request.url;
    CURL* e = t->easy = curl_easy_init();
    if (!e) {
      end(*t, Result<Download>::failure("cannot start a download"), Seen::NotTheNetwork);
      continue;
    }
    curl_easy_setopt(e, CURLOPT_URL, t->job.request.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, t->job.request.allowLocalFile ? "http,https,file" : "http,https");
    // Leaves out file even when the first address may be one, so a server cannot redirect to a
    // local file.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, long(limits_.maxRedirects));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, long(limits_.connectMilliseconds));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, long(limits_.totalMilliseconds));
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for time-outs, which do not suit a program with several
    // threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_NOPROXY, kNoProxy);
    curl_easy_setopt(e, CURLOPT_USERAGENT, kUserAgent);
    // Can refuse early when the server announces the size; the write function counts the bytes
    // that really arrive.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(t->cap));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::write);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
    // Lets finishDone get from a finished handle back to its transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    curl_multi_add_handle(static_cast<CURLM*>(multi_), e);
    running_.push_back(std::move(t));
  }
}

void DownloadWorker::cutRunning() {
  std::string why;
  std::uint64_t upTo = 0;
  std::vector<Job> waiting;
  {
    std::lock_guard lock(mutex_);
    if (!cut_) return;
    cut_ = false;
    why = cutWhy_;
    upTo = cutUpTo_;
    // Jobs added after the cut wait on.
    auto later = std::stable_partition(waiting_.begin(), waiting_.end(), [&](const Job& j) { return j.id <= upTo; });
    // The jobs are moved out so that end() runs without the lock, and the callback may call add or
    // cutAll.
    waiting.assign(std::make_move_iterator(waiting_.begin()), std::make_move_iterator(later));
    waiting_.erase(waiting_.begin(), later);
  }
  for (auto& t : running_) {
    if (t->job.id > upTo) continue;
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
    end(*t, Result<Download>::failure(why), Seen::NotTheNetwork);
  }
  // Erased after the loop, since end() only marks them and removing inside it would upset the
  // iteration.
  std::erase_if(running_, [](const std::unique_ptr<Transfer>& t) { return t->job.id == 0; });
  for (Job& job : waiting) {
    // These never started, so a temporary without a curl handle is enough to report them.
    Transfer t;
    t.job = std::move(job);
    end(t, Result<Download>::failure(why), Seen::NotTheNetwork);
  }
}

void DownloadWorker::finishDone() {
  auto* multi = static_cast<CURLM*>(multi_);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    CURL* e = msg->easy_handle;
    const CURLcode code = msg->data.result;
    Transfer* t = nullptr;
    curl_easy_getinfo(e, CURLINFO_PRIVATE, &t);
    // The message is no longer valid after this call, which is why its handle and result were read
    // first.
    curl_multi_remove_handle(multi, e);

    const bool web = isWebAddress(t->job.request.url);
    long status = 0;
    long redirects = 0;
    char* finalUrl = nullptr;
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(e, CURLINFO_REDIRECT_COUNT, &redirects);
    curl_easy_getinfo(e, CURLINFO_EFFECTIVE_URL, &finalUrl);
    if (finalUrl) t->download.url = finalUrl;
    t->download.status = status;
    const Seen seen = web ? whatTheNetworkDid(e, code, status) : Seen::NotTheNetwork;

    const auto fail = [&](const std::string& why) { end(*t, Result<Download>::failure(why), seen); };
    // Tested first, because a transfer stopped by the cap carries a general write error that would
    // hide the reason.
    if (t->tooBig || code == CURLE_FILESIZE_EXCEEDED) {
      fail(tooBigWords(t->job.request, t->cap));
    } else if (code == CURLE_UNSUPPORTED_PROTOCOL && redirects > 0) {
      fail("redirected to an address that is not http or https");
    } else if (code == CURLE_TOO_MANY_REDIRECTS) {
      fail("more than " + std::to_string(limits_.maxRedirects) + " redirects");
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
      fail(std::string("timed out (") + t->error + ")");
    } else if (code != CURLE_OK) {
      fail(std::string(curl_easy_strerror(code)) + (t->error[0] ? std::string(": ") + t->error : std::string()));
    } else if (web && (status < 200 || status > 299)) {
      fail("the server answered " + std::to_string(status));
    } else {
      // Runs before the result is handed over, so changes it makes to the download reach the
      // receiver.
      if (t->job.onWorker) t->job.onWorker(t->download);
      end(*t, std::move(t->download), seen);
    }
  }
  std::erase_if(running_, [](const std::unique_ptr<Transfer>& t) { return t->job.id == 0; });
}

void DownloadWorker::end(Transfer& t, Result<Download> result, Seen seen) {
  // The callback gets the id before it is cleared.
  ended_(t.job.id, std::move(result), seen);
  t.job.id = 0;  // ended: dropped from the running ones
}

}  // namespace engine
