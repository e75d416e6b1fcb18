#pragma once

#include <optional>

#include "platform/scene/Component.h"
#include "platform/ui/layout/LayoutSource.h"

namespace quelora {

/// Says what size its object should get from a layout group or a fitter, over what its content asks for.
class LayoutElement : public Component {
public:
    struct Limits {
        std::optional<float> Min, Preferred, Max;
        /// Its share of the room that a row or a column has to spare.
        float Flexible = 0;
    };

    Limits Width, Height;
    /// The group above leaves it where its own anchors put it.
    bool IgnoreLayout = false;

    void Describe(Fields& fields) override;

    /// No limits for an object without a layout element.
    static const Limits& LimitsOf(const SceneObject& object, Axis axis);
};

}  // namespace quelora
