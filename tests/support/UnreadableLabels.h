#pragma once

#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/ui/graphics/Label.h"

namespace quelora {

/// The path and text of every active label that does not fit its rectangle or lacks a glyph.
inline std::vector<std::string> UnreadableLabels() {
    std::vector<std::string> found;
    for (const Label* label : Scene::FindAll<Label>()) {
        const TextLayout& text = label->Shaped();
        if (text.Overflows() || text.HasMissingGlyphs()) found.push_back(label->Object().Path() + ": " + label->Text);
    }
    return found;
}

}  // namespace quelora
