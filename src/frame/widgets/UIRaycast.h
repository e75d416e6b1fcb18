#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/controls/Handlers.h"

namespace quelora {

class Canvas;

/// Says what lies under the pointer. The one instance is on the canvas; before its first frame nothing is hit.
class UIRaycast : public Component {
public:
    /// Whether the pointer is over an object with a `T` and one of the names, or over a child of one.
    template <class T>
    static bool CheckIfHit(const std::vector<std::string>& nameOfObject) {
        return std::ranges::any_of(HitsAndParents(PointerPosition()), [&](const SceneObject* object) {
            return object->GetComponent<T>() && std::ranges::count(nameOfObject, object->Name) > 0;
        });
    }
    /// In gamepad mode this asks about the cursor.
    static bool CheckIfOnSelectable();
    /// Whether the pointer is over an object of the map that answers a tap.
    static bool CheckIfInteractable();

    void OnFirstFrame() override;

private:
    static Vec2 PointerPosition();
    static std::vector<SceneObject*> HitsAndParents(Vec2 point);

    static inline auto& _raycaster = RunState<Ref<Canvas>>();
    static inline auto& _pointerEventData = RunState<PointerEvent>();
};

}  // namespace quelora
