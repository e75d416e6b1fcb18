#pragma once

#include "platform/scene/Component.h"

namespace quelora {

/// An upright, orthographic view of the world, centred on its object and as large as the screen. Only the main camera
/// is drawn.
class Camera : public Component {
public:
    /// Half the height of the view, in world units.
    float OrthographicSize = 5;
    Color BackgroundColor = Color::Black();

    /// The camera on the object tagged "MainCamera", or null.
    static Camera* Main();

    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// Screen positions are pixels from the bottom left.
    Vec2 ScreenToWorld(Vec2 pixel) const { return WorldToPixels().Inverse() * pixel; }
    Vec2 WorldToScreen(Vec2 point) const { return WorldToPixels() * point; }
    Affine WorldToPixels() const;
    /// The part of the world that it shows.
    Rect View() const;
};

}  // namespace quelora
