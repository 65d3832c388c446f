/*
 * Recognises an address by the scheme it starts with, without checking the rest of it.
 */
#include "engine/net/Download.h"

#include "engine/core/TextMatch.h"

namespace engine {

bool isWebAddress(std::string_view url) {
  return startsWithNoCase(url, "https://") || startsWithNoCase(url, "http://");
}

bool isLocalFileAddress(std::string_view url) { return startsWithNoCase(url, "file://"); }

}  // namespace engine
