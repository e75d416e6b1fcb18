#pragma once

#include "platform/render/Sortable.h"

namespace quelora {

class SpriteBatch;

/// Something that is drawn in the world.
class Renderer : public Sortable {
public:
    /// Multiplies everything it draws.
    quelora::Color Color;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// What it covers when at rest, whether it is active or not.
    Rect WorldBounds() const { return Place() * LocalBounds(); }
    /// Whether anything of it may show in `view`, a part of the world.
    bool Reaches(const Rect& view) const;
    /// Active, and in the main camera's view.
    bool IsVisible() const;

    /// `batch` takes world units.
    virtual void Draw(SpriteBatch& batch) const = 0;

protected:
    /// From the space of `LocalBounds` to the world.
    virtual Affine Place() const { return Object().LocalToWorld(); }
    virtual Rect LocalBounds() const = 0;
    /// How far moving parts may stray beyond `LocalBounds`.
    virtual float Leeway() const { return 0; }
};

}  // namespace quelora
