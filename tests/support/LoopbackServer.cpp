/*
 * Runs an httplib server on a thread of its own, with one handler that looks up each GET path in a
 * route table. The test thread fills that table and reads the hit counts while the server runs, so
 * both are guarded by one mutex. The constructor returns once the server is running; the
 * destructor releases stalled handlers before it joins the thread.
 */
#include "tests/support/LoopbackServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/render/Image.h"
#include "engine/render/PngFile.h"

namespace testing_support {

namespace {

// An https server whose certificate (for 127.0.0.1, valid for an hour) signs itself.
std::unique_ptr<httplib::Server> selfSignedServer() {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert), 0);
  X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Issuer and subject are the same name, which makes the certificate self-signed. Signing comes
  // last because the signature covers the fields set above.
  X509_set_issuer_name(cert, name);
  X509_sign(cert, key, EVP_sha256());
  auto server = std::make_unique<httplib::SSLServer>(cert, key);
  // The server's TLS context holds its own references to the certificate and key, so these can be
  // released here.
  X509_free(cert);
  EVP_PKEY_free(key);
  if (!server->is_valid()) throw std::runtime_error("the loopback https server cannot be set up");
  return server;
}

}  // namespace

LoopbackServer::LoopbackServer(Tls tls)
    : server_(tls == Tls::SelfSigned ? selfSignedServer() : std::make_unique<httplib::Server>()),
      scheme_(tls == Tls::SelfSigned ? "https" : "http") {
  // One pattern catches every path, so a route can be set or replaced while the server is running.
  server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    Route route;
    {
      std::lock_guard lock(mutex_);
      // Counted before the lookup, so requests answered with 404 count too.
      ++hits_[request.path];
      auto it = routes_.find(request.path);
      if (it == routes_.end()) {
        response.status = 404;
        return;
      }
      // Copied so that the lock is not held during a delay, a stall or a long answer, which would
      // block set() and hits().
      route = it->second;
    }
    if (route.delayMilliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(route.delayMilliseconds));
    switch (route.kind) {
      case Route::Kind::Body:
        response.status = route.status;
        response.set_content(route.body, route.contentType.c_str());
        break;
      case Route::Kind::Redirect: response.set_redirect(route.body); break;
      case Route::Kind::Large:
        if (route.withLength) {
          // A complete string has a known size, so it goes out with a Content-Length.
          response.set_content(std::string(route.bytes, 'x'), "application/octet-stream");
        } else {
          response.set_chunked_content_provider(
              "application/octet-stream", [left = route.bytes](std::size_t, httplib::DataSink& sink) mutable {
                // The provider is called again until it reports done, and `left` keeps the
                // remainder between calls: 100000 bytes go out as 65536, then 34464, then done.
                static const std::string chunk(64 * 1024, 'x');
                if (left == 0) {
                  sink.done();
                  return true;
                }
                const std::size_t n = std::min(left, chunk.size());
                left -= n;
                return sink.write(chunk.data(), n);
              });
        }
        break;
      case Route::Kind::Stall:
        while (!stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        response.status = 503;
        break;
    }
  });
  // One request a connection: a client that keeps its connection open would otherwise hold
  // the server's stop for the keep-alive time.
  server_->set_keep_alive_max_count(1);
  // The system picks a free port. Binding before the thread starts means the port is known when
  // base() needs it.
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("the loopback server cannot bind to 127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // httplib 0.11 has no wait-until-ready.
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
  // Set first: a stalled handler loops until it sees this flag, and the join would otherwise wait
  // for it forever.
  stopping_ = true;
  server_->stop();
  thread_.join();
}

std::string LoopbackServer::base() const { return scheme_ + "://127.0.0.1:" + std::to_string(port_); }

void LoopbackServer::set(const std::string& path, Route route) {
  std::lock_guard lock(mutex_);
  // Replaces an earlier answer for the path; a request already being answered keeps its own copy
  // of the old one.
  routes_[path] = std::move(route);
}

void LoopbackServer::serve(const std::string& path, std::string body, int status, std::string contentType) {
  Route route;
  route.body = std::move(body);
  route.status = status;
  route.contentType = std::move(contentType);
  set(path, route);
}

void LoopbackServer::redirect(const std::string& path, std::string location) {
  Route route;
  // For a redirect the body field carries the target location.
  route.kind = Route::Kind::Redirect;
  route.body = std::move(location);
  set(path, route);
}

void LoopbackServer::serveLarge(const std::string& path, std::size_t bytes, bool withLength) {
  Route route;
  route.kind = Route::Kind::Large;
  route.bytes = bytes;
  route.withLength = withLength;
  set(path, route);
}

void LoopbackServer::serveSlowly(const std::string& path, std::string body, int milliseconds) {
  Route route;
  route.body = std::move(body);
  route.contentType = "text/xml";
  route.delayMilliseconds = milliseconds;
  set(path, route);
}

void LoopbackServer::stall(const std::string& path) {
  Route route;
  route.kind = Route::Kind::Stall;
  set(path, route);
}

int LoopbackServer::hits(const std::string& path) const {
  std::lock_guard lock(mutex_);
  auto it = hits_.find(path);
  // A path never requested gives 0 and is not added to the map.
  return it == hits_.end() ? 0 : it->second;
}

std::vector<std::uint8_t> pngBytes(int width, int height) {
  engine::Image image(width, height);
  // Four bytes a pixel, red, green, blue and alpha: an opaque red.
  for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
    image.rgba[i] = 200;
    image.rgba[i + 1] = 40;
    image.rgba[i + 2] = 40;
    image.rgba[i + 3] = 255;
  }
  // The PNG writer takes a path, so the image goes through a temporary file. The process id in its
  // name keeps test processes running side by side from overwriting each other's.
  const auto path = std::filesystem::temp_directory_path() /
                    ("stunt-png-" + std::to_string(::getpid()) + "-" + std::to_string(width) + "x" +
                     std::to_string(height) + ".png");
  if (!engine::PngFile::write(path.string(), image)) throw std::runtime_error("cannot write " + path.string());
  std::ifstream in(path, std::ios::binary);
  // The extra parentheses keep this from being parsed as a function declaration.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(path);
  return bytes;
}

}  // namespace testing_support
