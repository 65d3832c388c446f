#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What is fetched decides how much may come: a document (a feed) or a picture.
enum class DownloadKind { Document, Picture };

// Limits of every download: how long it may take and how much it may bring.
struct DownloadLimits {
  int connectMilliseconds = 10'000;  // to reach the server
  int totalMilliseconds = 30'000;    // for the whole download, redirects included
  int maxRedirects = 5;
  std::size_t documentBytes = 256 * 1024;
  std::size_t pictureBytes = 4 * 1024 * 1024;

  std::size_t maxBytes(DownloadKind kind) const { return kind == DownloadKind::Document ? documentBytes : pictureBytes; }
};

struct DownloadRequest {
  std::string url;  // https, http, or (when allowed) file
  DownloadKind kind = DownloadKind::Document;
  // file:// addresses are for local testing: only an address the player or tester gave
  // (the feed base) may name one, never an address read from a downloaded document.
  bool allowLocalFile = false;
};

// A finished download.
struct Download {
  std::string url;     // where it came from, after redirects
  long status = 0;     // the server's answer (200), 0 for a local file
  std::vector<std::uint8_t> bytes;

  std::string_view text() const { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
};

// Whether the address is one the downloads take: http:// or https://, or file:// when
// `allowLocalFile` (the scheme in any case).
bool isWebAddress(std::string_view url);
bool isLocalFileAddress(std::string_view url);

}  // namespace engine
