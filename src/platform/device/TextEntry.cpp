/*
 * Remembers whether text is being taken and, where there is a window, tells SDL when that starts
 * and stops and where the text is.
 */
#include "platform/device/TextEntry.h"

#include <SDL.h>

#include "platform/base/RunState.h"
#include "platform/device/Display.h"
#include "platform/input/Input.h"

namespace quelora {
namespace {
bool& active = RunState(false);
}

void TextEntry::Start(const Rect& area) {
    if (Display::Window()) {
        // SDL measures in points from the top left. At density 2 on a screen 1440 pixels high, a
        // top edge at 400 becomes (1440 - 400) / 2 = 520.
        const auto points = [](float pixels) { return static_cast<int>(pixels / Screen::Density()); };
        const SDL_Rect place{points(area.Min.x), points(Screen::Size().y - area.Max.y), points(area.Width()),
                             points(area.Height())};
        SDL_SetTextInputRect(&place);
        // Repeated calls only move the area.
        if (!active) SDL_StartTextInput();
    }
    active = true;
}

void TextEntry::Stop() {
    if (Display::Window()) SDL_StopTextInput();
    // An empty composition clears any unfinished text in the next frame.
    Input::Push(CompositionEvent{});
    active = false;
}

bool TextEntry::IsActive() {
    return active;
}

}  // namespace quelora
