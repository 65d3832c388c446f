#pragma once

#include <string>

namespace engine {

// The desktop's clipboard, through the window's video system (the window must be open).
// The share sheet's stand-in on a desktop puts the shared text there.
bool putOnClipboard(const std::string& text);
// What the clipboard holds now ("" when nothing, or no window).
std::string clipboardText();

}  // namespace engine
