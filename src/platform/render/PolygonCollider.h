#pragma once

#include <memory>
#include <vector>

#include "platform/render/Collider.h"

namespace quelora {

class DataNode;

/// The area inside closed paths; a path within another is a hole in it.
class PolygonCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    bool Touches(Vec2 centre, float radius) const override;
    Rect WorldBounds() const;

private:
    struct Outline {
        std::vector<std::vector<Vec2>> Paths;
        std::vector<Rect> Bounds;

        static Outline FromData(const DataNode& node);
    };

    std::shared_ptr<const Outline> _outline;
};

}  // namespace quelora
