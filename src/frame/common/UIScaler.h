#pragma once

#include "platform/scene/Component.h"

namespace quelora {

/// Adjusts a piece of the interface for phones and tablets.
class UIScaler : public Component {
public:
    /// Nothing is adjusted unless this is set.
    bool Mobile = false;
    bool ScaleFullObject = false;
    float Scale = 1;
    bool AddPaddingLeftRight = false;
    float PaddingLeftRight = 0;
    bool ScalePos = false;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
};

}  // namespace quelora
