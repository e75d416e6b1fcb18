#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace quelora {

class Image;

enum class MouseState { Click, open, point, drag, nothing };

/// The gamepad cursor's pictures, and the margins of the screen in which it pushes the camera along.
class CursorComponent : public Component {
public:
    Sprite DragSprite, ClickSprite, MoveSprite, PointSprite;
    Ref<Image> CursorImage;
    /// Fractions of the screen: where the push begins, and where the cursor stops.
    Vec2 EdgeDragDistancePercentage{0}, EdgeDistancePercentage{0};
    float EdgeDragSpeed = 0.5f;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void ControllerUpdate() { _currentMouseState = MouseState::nothing; }
    void FirstDrag();
    void CalculateEdgeDrag();
    void LockInScreen();
    void ChangeSpriteController();
    /// The same choice of picture for the system's pointer.
    void ChangeSpriteMouse();

private:
    void MeasureScreen();
    /// Says whether the cursor is past the margin on that axis.
    bool PushCamera(int axis, const Event<float>& move, const Event<>& stop) const;
    /// Says whether the state changed.
    bool ChooseState();

    bool _edgeDragging = false;
    bool _mouseDragging = false;
    bool _firstDrag = false;
    MouseState _currentMouseState = MouseState::nothing;
    Rect _edge{{0, 0}, {1, 1}}, _dragArea{{0, 0}, {1, 1}};
};

}  // namespace quelora
