#pragma once

#include <algorithm>

#include "platform/scene/RectTransform.h"

// What a slider and a scroll bar have in common: a handle that runs in its parent. `axis` is 0 for x and 1 for y.
namespace quelora::Track {

/// From a press to the middle of the handle, in pixels, so that the handle does not jump when it is taken hold of;
/// 0 for a press beside it, which fetches it.
inline float Grip(const RectTransform& handle, Vec2 press, int axis) {
    const Rect area = handle.WorldRect();
    const bool onHandle = press[axis] >= area.Min[axis] && press[axis] <= area.Max[axis];
    return onHandle ? area.Center()[axis] - press[axis] : 0;
}

/// Where `pixel` lies along the track of `handle`, from 0 at its low end to 1 at its high end.
inline float FractionAt(const RectTransform& handle, float pixel, int axis) {
    const Rect track = handle.Object().Parent()->GetRect()->WorldRect();
    return std::clamp((pixel - track.Min[axis]) / std::max(track.Size()[axis], 1.0f), 0.0f, 1.0f);
}

}  // namespace quelora::Track
