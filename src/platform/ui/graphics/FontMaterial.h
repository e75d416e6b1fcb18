#pragma once

#include <optional>

#include "platform/base/Math.h"

namespace quelora {

class Fields;

/// How a label's letters are painted.
struct FontMaterial {
    /// Without it the letters have the label's own colour.
    std::optional<quelora::Color> Color;
    quelora::Color Outline = quelora::Color::Black();
    /// In canvas units, outside the letters.
    float OutlineWidth = 0;

    void Describe(Fields& fields);
    bool operator==(const FontMaterial&) const = default;
};

}  // namespace quelora
