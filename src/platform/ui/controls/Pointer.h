#pragma once

#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/ui/controls/Handlers.h"

namespace quelora {

/// The one pointer that works the interface: what it hovers over and what its press has hold of. `hit` is always the
/// object of the front graphic under it, or null.
class Pointer {
public:
    void MoveTo(Vec2 position);
    void Hover(SceneObject* hit);
    void Press(SceneObject* hit);
    void Drag();
    /// Ends the press, with a click if it has earned one.
    void Release(SceneObject* hit);
    /// Ends the press without a click.
    void Cancel();
    void ForbidDrag() { _mayDrag = false; }
    bool HasMoved() const { return _event.Delta != Vec2(0); }

private:
    void CountClicks();
    void BeginDragIfWanted();
    void SendUp();
    bool IsNear(Vec2 position) const;
    bool EarnsClick(SceneObject* hit) const;

    PointerEvent _event;
    /// Innermost first.
    std::vector<Ref<SceneObject>> _hovered;
    /// What lay under the press, innermost first, so that a drag still finds its handler when the innermost is gone.
    std::vector<Ref<SceneObject>> _underPress;
    Ref<SceneObject> _pressed;
    Ref<SceneObject> _clickTarget;
    Ref<SceneObject> _dragged;
    bool _mayDrag = false;
    double _pressTime = 0;
};

}  // namespace quelora
