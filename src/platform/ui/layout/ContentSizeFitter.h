#pragma once

#include "platform/scene/Component.h"

namespace quelora {

/// Gives its object the size that its label or its layout group asks for, growing from the pivot.
class ContentSizeFitter : public Component {
public:
    bool Horizontal = false;
    bool Vertical = false;

    void Describe(Fields& fields) override;
};

}  // namespace quelora
