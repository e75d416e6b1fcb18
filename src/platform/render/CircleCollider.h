#pragma once

#include "platform/render/Collider.h"

namespace quelora {

/// A disc. It stays round under an uneven scale, and takes the larger one.
class CircleCollider final : public Collider {
public:
    float Radius = 0.5f;
    Vec2 Offset{0};

    void Describe(Fields& fields) override;
    bool Touches(Vec2 centre, float radius) const override;
};

}  // namespace quelora
