#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace quelora {

class Graphic;
class SpriteBatch;

/// The surface that the interface stands on. A root canvas covers the screen, scaled so that it is never less than
/// `REFERENCE_SIZE` units. What is below it is drawn in tree order. A canvas inside another can lift its part of the
/// tree out of that order, and out of any mask.
class Canvas : public Component {
public:
    static constexpr Vec2 REFERENCE_SIZE{1280, 720};

    /// Higher is in front. Inside another canvas it counts only with `OverrideSorting`.
    int SortingOrder = 0;
    bool OverrideSorting = false;
    /// False lets the pointer through everything below it.
    bool ReceivesRaycasts = true;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// Screen pixels to one canvas unit.
    static float ScaleFactor();
    /// Fits every root canvas to the screen and lays it out. Once a frame, drawn or not.
    static void LayoutAll();
    static void DrawAll(SpriteBatch& batch);
    /// Every raycast target under a screen pixel, the frontmost first.
    static std::vector<Graphic*> Raycast(Vec2 pixel);

private:
    void FitToScreen();
};

}  // namespace quelora
