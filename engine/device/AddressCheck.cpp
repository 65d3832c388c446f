/*
 * Decides whether an address may go to the desktop's handler, and in what form. A store address is
 * first rewritten under the store's web address, and the result then passes the same check as any
 * other, so the length limit and refused characters cover the joined text too. A refusal carries
 * its reason as a phrase that fits after the address in a message.
 */
#include "engine/device/AddressCheck.h"

#include "engine/core/TextMatch.h"

namespace engine {
namespace {

// Characters an address may hold that nothing between here and the browser acts on.
bool isAddressCharacter(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u <= 0x20 || u >= 0x7F) return false;  // controls, space, DEL, no ASCII
  constexpr std::string_view kRefused = "\"<>\\^`{|}$;'()";
  return kRefused.find(c) == std::string_view::npos;
}

}  // namespace

std::optional<std::string> AddressCheck::whyNotWebAddress(std::string_view url) {
  if (url.empty()) return "it is empty";
  if (url.size() > kLongest) return "it is longer than " + std::to_string(kLongest) + " bytes";
  if (url.front() == '-') return "it starts with \"-\"";
  for (const char c : url)
    if (!isAddressCharacter(c)) {
      // The order matters: once spaces, control and non-ASCII bytes are dealt with, what remains
      // is printable and can be quoted as it is.
      const auto u = static_cast<unsigned char>(c);
      if (u == ' ') return "it holds a space";
      if (u < 0x20 || u == 0x7F) return "it holds a control character";
      if (u > 0x7F) return "it holds a byte that is no ASCII";
      return std::string("it holds the character '") + c + "'";
    }
  if (!startsWithNoCase(url, "https://") && !startsWithNoCase(url, "http://")) return "it is no http or https address";
  return std::nullopt;
}

AddressCheck::Outcome AddressCheck::desktopAddress(std::string_view url, std::string_view storeWebAddress) {
  std::string address(url);
  if (startsWithNoCase(url, kStoreScheme)) {
    if (storeWebAddress.empty()) return {{}, "it is a store address and no store web page is set"};
    std::string base(storeWebAddress);
    // Keeps the join at one slash, whether or not the base ends in one.
    if (!base.empty() && base.back() == '/') base.pop_back();
    address = base + "/" + std::string(url.substr(kStoreScheme.size()));
  }
  if (auto why = whyNotWebAddress(address)) return {{}, *why};
  return {address, {}};
}

}  // namespace engine
