#pragma once

#include "platform/base/Math.h"

namespace quelora {

enum class Axis { Horizontal, Vertical };

inline float& Along(Axis axis, Vec2& vector) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}
inline float Along(Axis axis, const Vec2& vector) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

/// A component whose content has a natural size. Widths are settled first, so a height may depend on the width.
class LayoutSource {
public:
    virtual float PreferredSize(Axis axis) const = 0;

protected:
    ~LayoutSource() = default;
};

}  // namespace quelora
