#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/QuickCast.h"
#include "platform/base/Ref.h"

namespace quelora {

class Component;
class RectTransform;

/// Whether a search below an object also looks at what is switched off.
enum class Include { ActiveOnly, Inactive };

/// A named node of the scene: a place, children and components. Made by `Scene::Create` or from a `Template`. Under a
/// canvas, "world" means screen pixels from the bottom left.
class SceneObject final : public Referable {
public:
    std::string Name;
    std::string Tag;
    Vec2 LocalScale{1, 1};
    /// Degrees, anticlockwise.
    float LocalRotation = 0;
    /// False keeps a piece of the interface, with all below it, from being drawn or hit, while it goes on running.
    bool Visible = true;

    explicit SceneObject(std::string name);
    ~SceneObject() override;

    /// Its own switch.
    bool IsActiveSelf() const { return _activeSelf; }
    /// It and every ancestor are switched on.
    bool IsActive() const { return _active; }
    void SetActive(bool active);

    /// Goes at the end of this frame, with all below it. Handles to it read as live until then.
    void Destroy();
    void DestroyAfter(double seconds);
    bool IsDestroyed() const { return _destroyed; }

    SceneObject* Parent() const { return _parent; }
    /// Back to front. Iterate over a copy when the loop adds or moves children.
    const std::vector<SceneObject*>& Children() const { return _children; }
    /// Makes it the last child of `parent` (null: a root) and keeps where and how large it appears.
    void SetParent(SceneObject* parent);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    /// True for `ancestor` itself too.
    bool IsBelow(const SceneObject* ancestor) const;
    /// The descendant at "Content/Label", active or not; ".." is the parent. Null when there is none.
    SceneObject* Find(std::string_view path) const;
    /// The component `T` of the descendant at `path`, or null.
    template <class T>
    T* Find(std::string_view path) const {
        const SceneObject* found = Find(path);
        return found ? found->GetComponent<T>() : nullptr;
    }
    /// The names from its root down, joined by "/".
    std::string Path() const;

    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    Vec2 Position() const;
    void SetPosition(Vec2 position);
    Vec2 WorldScale() const;
    Affine LocalToParent() const;
    Affine LocalToWorld() const;
    /// Null unless it is a piece of the interface.
    RectTransform* GetRect() const { return _rect; }

    /// `OnCreate` has run when this returns.
    template <class T>
    T* AddComponent() {
        return static_cast<T*>(Add(std::make_unique<T>()));
    }
    std::vector<Component*> Components() const;

    /// The first component that is a `T` (a base class or an interface will do), or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (T* found = As<T>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        AppendComponents(found);
        return found;
    }
    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const {
        T* own = GetComponent<T>();
        return own || !_parent ? own : _parent->GetComponentInParent<T>();
    }
    /// On this object, or else the first below it, depth first.
    template <class T>
    T* GetComponentInChildren(Include include = Include::ActiveOnly) const {
        if (T* own = GetComponent<T>()) return own;
        for (const SceneObject* child : _children) {
            if (!child->IsIncluded(include)) continue;
            if (T* found = child->GetComponentInChildren<T>(include)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Include include = Include::ActiveOnly) const {
        std::vector<T*> found;
        VisitTree([&](const SceneObject& object) { object.AppendComponents(found); }, include);
        return found;
    }
    /// Calls `visit` with this object and then with each below it, depth first.
    void VisitTree(auto&& visit, Include include = Include::ActiveOnly) const {
        visit(const_cast<SceneObject&>(*this));
        for (size_t i = 0; i < _children.size(); ++i) {
            if (_children[i]->IsIncluded(include)) _children[i]->VisitTree(visit, include);
        }
    }

private:
    friend class Scene;
    friend class Template;

    template <class T, class C>
    static T* As(C* component) {
        return component->_finished ? nullptr : QuickCast<T>(component);
    }
    template <class T>
    void AppendComponents(std::vector<T*>& found) const {
        for (const auto& component : _components) {
            if (T* match = As<T>(component.get())) found.push_back(match);
        }
    }
    bool IsIncluded(Include include) const { return _activeSelf || include == Include::Inactive; }

    Component* Add(std::unique_ptr<Component> component);
    Component* Attach(std::unique_ptr<Component> component);
    void Detach(const Component& component);
    /// The list that this object stands in: its parent's children or the scene's roots.
    std::vector<SceneObject*>& Siblings() const;
    void RefreshActive();

    // An object owns its children; the scene owns the roots.
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    RectTransform* _rect = nullptr;
    Vec2 _localPosition{0, 0};
    bool _activeSelf = true;
    bool _active = false;
    bool _destroyed = false;
};

}  // namespace quelora
