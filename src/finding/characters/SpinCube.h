#pragma once

#include "platform/scene/Component.h"

namespace quelora {

/// Turns its object steadily about its upright axis, as a coin spins on a table.
class SpinCube : public Component {
public:
    /// Degrees a second.
    float Speed = 10;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    float _fullWidth = 1;
    float _angle = 0;
};

}  // namespace quelora
