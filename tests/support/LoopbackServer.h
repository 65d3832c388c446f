#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace testing_support {

// An HTTP server on 127.0.0.1 for tests of downloads and feeds, on a thread of its own.
// Each path answers as it was told: a body with a status, a redirect, a large body (sent
// with or without its length), or a stall that answers nothing until the server stops.
// It counts the requests of each path. With `Tls::SelfSigned` it speaks https with a
// certificate of its own that no one vouches for.
class LoopbackServer {
 public:
  enum class Tls { None, SelfSigned };

  explicit LoopbackServer(Tls tls = Tls::None);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // "http://127.0.0.1:<port>" (https with a certificate)
  std::string base() const;
  std::string url(const std::string& path) const { return base() + path; }

  void serve(const std::string& path, std::string body, int status = 200, std::string contentType = "text/xml");
  void redirect(const std::string& path, std::string location);
  // `bytes` of filler, with a Content-Length or chunked without one.
  void serveLarge(const std::string& path, std::size_t bytes, bool withLength);
  void stall(const std::string& path);
  // Answers with `body` after `milliseconds`.
  void serveSlowly(const std::string& path, std::string body, int milliseconds);

  int hits(const std::string& path) const;

 private:
  struct Route {
    enum class Kind { Body, Redirect, Large, Stall } kind = Kind::Body;
    std::string body;
    int status = 200;
    std::string contentType;
    std::size_t bytes = 0;
    bool withLength = true;
    int delayMilliseconds = 0;
  };
  void set(const std::string& path, Route route);

  std::unique_ptr<httplib::Server> server_;
  std::string scheme_ = "http";
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::map<std::string, Route> routes_;
  std::map<std::string, int> hits_;
  std::atomic<bool> stopping_{false};
};

// The bytes of a PNG file of `width` x `height` pixels of one colour.
std::vector<std::uint8_t> pngBytes(int width, int height);

}  // namespace testing_support
