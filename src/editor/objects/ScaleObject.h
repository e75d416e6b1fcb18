#pragma once

#include "platform/scene/Component.h"

namespace quelora {

/// Grows and shrinks a placed object in steps. A mirrored object stays mirrored.
class ScaleObject : public Component {
public:
    /// One step.
    float Scale = 0.1f;

    void Describe(Fields& fields) override;

    void ScaleUp();
    void ScaleDown();
    void SetScaling(float x, float y);

private:
    void Grow(float step);
};

}  // namespace quelora
