#pragma once

#include <optional>

#include "platform/ui/layout/LayoutSource.h"

namespace quelora {

class RectTransform;
class SceneObject;

/// Runs the size fitters and layout groups. The canvas does so before every drawing; code that needs the result sooner
/// calls `Rebuild` itself.
class Layout {
public:
    static void Rebuild(SceneObject& root);

    /// The size that the object's layout element or its content asks for, if any.
    static std::optional<float> PreferredSize(const SceneObject& object, Axis axis);
    /// The size that it has once its own fitter has run.
    static float OwnSize(const RectTransform& rect, Axis axis);
};

}  // namespace quelora
