#pragma once

#include <optional>
#include <vector>

#include "platform/scene/Component.h"

namespace quelora {

class ClickAndDrag;
class ScaleObject;

/// The editor's side of a placed object: it names the object, tints it while it is selected, and records the move when
/// it is dropped. Nothing here acts during play.
class SelectedObject : public Component {
public:
    /// The highest number that a placed object has been named.
    static inline int& CurrentObjectCount = RunState(0);

    /// True from creation until it is first deselected.
    bool IsSelected = true;
    Ref<ClickAndDrag> ClickAndDragComponent;
    /// Without the tint.
    Color OriginalColor;
    /// Where it stood when it was last picked up or dropped, which is where undo puts it.
    Vec2 CurrentPos{0};
    /// The building that it stood in when it was last picked up.
    Ref<SceneObject> CurrentBuilding;
    /// A walker's path when it was last picked up, of which undo gives back what the drop took.
    std::vector<Vec2> CurrentPath;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// Selects and picks up.
    void Select();
    /// Drops; the object stays selected.
    void OnRelease();
    void DeSelect();
    void RemoveFirstClick();
    /// Makes a new catalogue object the only selected one, picked up, as one undo step.
    void Spawn(bool dragging);

    /// Tints the object a few frames from now, unless the selection is hidden before.
    void ShowSelection();
    void HideSelection();
    void SetColor(Color color);

    void Flip();
    void ScaleUp();
    void ScaleDown();
    /// Scaling is not recorded in the history, so the end of a step changes nothing.
    void ScaleUpDone() {}
    void ScaleDownDone() {}
    /// Puts the object where the history had it.
    void SetCorrect(float posX, float posY, float scaleX, float scaleY);
    /// A walker's path; none for anything else.
    std::vector<Vec2> Path() const;

private:
    void TakeNumber();
    bool CanScale() const;
    bool HasMoved() const;
    void RecordMove();
    Routine TintSoon();

    Ref<ScaleObject> _scaleObjectComponent;
    RoutineHandle _waitingTint;
    /// Handed on to copies, whose renderers may come tinted.
    std::optional<Color> _untintedColor;
};

}  // namespace quelora
