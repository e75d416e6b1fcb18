#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace quelora {

/// The one scene: it owns every object and gives the components their turns.
class Scene {
public:
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
    /// A copy of a live object, or of a template's root, named with "(Clone)" appended. It keeps the original's local
    /// place unless a world `position` is given.
    static SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr,
                                    std::optional<Vec2> position = std::nullopt);

    static const std::vector<SceneObject*>& Roots() { return RootList(); }
    /// The object at a path from a root, such as "Canvas/SafeArea", or null.
    static SceneObject* Find(std::string_view path);
    /// Every active `T` that is not about to go, in creation order.
    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> found;
        for (Component* component : AllComponents()) {
            if (!component->IsActive() || component->IsDestroyed()) continue;
            if (T* match = QuickCast<T>(component)) found.push_back(match);
        }
        return found;
    }

    /// First frames, then frames, then the routines that are due. `Time::BeginFrame` comes before it.
    static void RunFrame();
    /// After drawing: routines that wait for the end of the frame, then what was destroyed goes.
    static void EndFrame();
    static void NotifyFocusChanged(bool hasFocus);
    static void NotifyQuit();
    /// Drops every routine, object and loaded template, with no callbacks.
    static void Clear();

private:
    friend class Component;
    friend class SceneObject;

    static std::vector<SceneObject*>& RootList();
    static const std::vector<Component*>& AllComponents();
    static void Plant(SceneObject* object, SceneObject* parent);
    static void Introduce(const std::vector<Component*>& components);
    static void RemoveAtEndOfFrame(SceneObject& object);
    static void RemoveAtEndOfFrame(Component& component);
    static void DestroyAfter(SceneObject& object, double seconds);
    static void RemoveDestroyed();
};

}  // namespace quelora
