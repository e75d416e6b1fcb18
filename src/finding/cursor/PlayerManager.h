#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace quelora {

/// Owns the cursor that a gamepad moves. Outside gamepad mode the cursor follows the pointer unseen.
class PlayerManager : public Component {
public:
    static constexpr auto SpawnLocation = "Canvas/Dynamic";
    static inline auto& Instance = RunState<Ref<PlayerManager>>();

    Template CursorTemplate;
    Ref<SceneObject> Cursor;
    /// In screen pixels.
    Vec2 ControllerPos{0};
    float CursorSpeed = 2;
    float CursorScale = 1.8f;

    /// The cursor in gamepad mode, else the first finger or the mouse.
    static Vec2 PointerPosition();

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void CenterCursorOnScreen();
    void ControllerChangedBehavior();
    void ControllerMoveHorizontalChanged(float value);
    void ControllerMoveVerticalChanged(float value);

private:
    Routine SetUpCursor();
};

}  // namespace quelora
