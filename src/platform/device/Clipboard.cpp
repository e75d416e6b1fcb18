/*
 * Uses SDL's clipboard while there is a window, and otherwise a string that lasts for the run.
 */
#include "platform/device/Clipboard.h"

#include <SDL.h>

#include "platform/base/RunState.h"
#include "platform/device/Display.h"

namespace quelora {
namespace {
std::string& ownText = RunState<std::string>();
}

std::string Clipboard::Text() {
    if (!Display::Window()) return ownText;
    // SDL returns a copy that the caller must release with `SDL_free`.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text) {
    ownText = text;
    if (Display::Window()) SDL_SetClipboardText(text.c_str());
}

}  // namespace quelora
