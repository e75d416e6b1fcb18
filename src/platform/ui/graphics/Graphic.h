#pragma once

#include "platform/scene/Component.h"

namespace quelora {

class SpriteBatch;

/// Something that shows in the rectangle of its object, and that the pointer may hit there.
class Graphic : public Component {
public:
    quelora::Color Color;
    bool RaycastTarget = true;
    /// Multiplies the colour. Controls show their state with it, which leaves `Color` to the game.
    quelora::Color StateTint;

    void Describe(Fields& fields) override;

    /// Draws into `area`, which `place` takes to the screen. `tint` is what the state and the groups above add.
    virtual void Draw(SpriteBatch& batch, const Rect& area, const Affine& place, quelora::Color tint) = 0;
};

}  // namespace quelora
