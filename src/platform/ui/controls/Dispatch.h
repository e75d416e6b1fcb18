#pragma once

#include <vector>

#include "platform/scene/Component.h"

// How events find the handlers of Handlers.h.
namespace quelora::Dispatch {

/// The end of something (exit, up, deselect) also reaches what was switched off since its beginning.
enum class To { Active, All };

/// Calls `tell` with each handler of the kind on `object`, which may be null. A handler may change the object.
template <class Handler>
void Send(const SceneObject* object, To whom, auto tell) {
    if (!object) return;
    const std::vector<Component*> components = object->Components();
    for (const Ref<Component>& component : std::vector<Ref<Component>>(components.begin(), components.end())) {
        auto* handler = dynamic_cast<Handler*>(component.Get());
        if (handler && (whom == To::All || component->IsActive())) tell(*handler);
    }
}

/// The nearest object at or above `object` with an active handler that `accepts`, or null.
template <class Handler>
SceneObject* Nearest(SceneObject* object, auto accepts) {
    for (; object; object = object->Parent()) {
        bool found = false;
        Send<Handler>(object, To::Active, [&](Handler& handler) { found = found || accepts(handler); });
        if (found) return object;
    }
    return nullptr;
}

template <class Handler>
SceneObject* Nearest(SceneObject* object) {
    return Nearest<Handler>(object, [](const Handler&) { return true; });
}

}  // namespace quelora::Dispatch
