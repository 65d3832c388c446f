/*
 * Moves text between std::string and SDL's clipboard.
 */
#include "engine/render/Clipboard.h"

#include <SDL_clipboard.h>
#include <SDL_stdinc.h>

namespace engine {

bool putOnClipboard(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

std::string clipboardText() {
  char* held = SDL_GetClipboardText();
  if (!held) return {};
  std::string text(held);
  // SDL allocated this text, so SDL_free must release it once copied.
  SDL_free(held);
  return text;
}

}  // namespace engine
