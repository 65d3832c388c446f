#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What the device hands to the desktop's handler, and what it refuses: the check of an
// address that may come from outside (a remote feed names the promoted games' links).
//
// Only web addresses (http, https) and the store's scheme (market://) are opened. The
// store's scheme has no handler on a desktop, so it becomes the store's web page: the
// part after "market://" under the store's web address ("market://details?id=x" ->
// "<store>/details?id=x"). Refused: any other scheme (file://, javascript:, a program's
// own), a leading "-" (a handler would read it as an option), control characters, spaces,
// bytes that are no ASCII, characters no address may hold (" < > \ ^ ` { | }) and those a
// shell would act on ($ ; ' ( )), and addresses longer than 2048 bytes. "&" stays: every
// query string needs it, and the address reaches the handler as one argument, never a shell.
struct AddressCheck {
  static constexpr std::size_t kLongest = 2048;
  static constexpr std::string_view kStoreScheme = "market://";

  // The address to open on a desktop, or why it is refused. `storeWebAddress` is where the
  // store's scheme leads (empty: the store's scheme is refused).
  struct Outcome {
    std::string address;  // set when it may be opened
    std::string refusal;  // set when it may not
    explicit operator bool() const { return refusal.empty(); }
  };
  static Outcome desktopAddress(std::string_view url, std::string_view storeWebAddress);

  // Why `url` is not a web address the handler may get; nothing when it is one.
  static std::optional<std::string> whyNotWebAddress(std::string_view url);
};

}  // namespace engine
