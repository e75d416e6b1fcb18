#pragma once

#include "platform/scene/Component.h"

namespace quelora {

class PlaneRenderer;

/// The ground that a map stands on, centred on the origin: a large plane and a grid for editing, and for play a plane
/// that is cut to the map.
class DrawingCanvas : public Component {
public:
    Ref<SceneObject> Grid, PlayObject, EditObject;
    Color ResetColor = Color::White();
    /// Added to the play plane's width and height.
    float ExtraBounds = 8;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    /// Shows the play plane, large enough for every placed object and for the widest view.
    void SetPlayField();
    void SetEditField();
    void ToggleGrid(bool enable);
    /// The plane that bounds the camera: the play plane while a map is played, else the edit plane.
    PlaneRenderer* GetCorrectMesh() const;

    void ChangeColorEditor(Color color);
    void ChangeColorPlay(Color color);
    void ResetColors();

private:
    void ShowPlayPlane(bool play);
    void ColorSurroundings() const;

    /// The least that the play plane measures, before `ExtraBounds`.
    Vec2 _minBounds{21, 13};
};

}  // namespace quelora
