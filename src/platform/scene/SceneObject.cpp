/*
 * Implements the tree node: its links, active state, place and components. World values are
 * computed on demand by climbing the parents, while the active state is cached in _active and
 * pushed down by RefreshActive whenever a switch or a parent changes. An object with a
 * RectTransform takes its position from the anchors instead of _localPosition. Destroy merely
 * marks the subtree and queues it with the Scene, which later calls Detach and deletes the
 * objects.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>

#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"

namespace quelora {

SceneObject::SceneObject(std::string name) : Name(std::move(name)) {}

SceneObject::~SceneObject() {
    CutLifeline();
    for (const SceneObject* child : _children) delete child;
}

void SceneObject::SetActive(bool active) {
    _activeSelf = active;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    const bool active = _activeSelf && (!_parent || _parent->_active);
    // An unchanged state ends the walk, since nothing below depends on anything else from here up.
    // A child switched on under an inactive parent stops here, and is reached again when the
    // parent comes on.
    if (active == _active) return;
    _active = active;
    // By index, because a callback may add components or children.
    for (size_t i = 0; i < _components.size(); ++i) _components[i]->RefreshActive();
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshActive();
}

void SceneObject::Destroy() {
    if (_destroyed) return;
    // Visits parents before children, inactive ones included, and the scene's queue keeps that
    // order.
    VisitTree(
        [](SceneObject& object) {
            object._destroyed = true;
            for (const auto& component : object._components) component->_destroyed = true;
            Scene::RemoveAtEndOfFrame(object);
        },
        Include::Inactive);
}

void SceneObject::DestroyAfter(double seconds) {
    Scene::DestroyAfter(*this, seconds);
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return _parent ? _parent->_children : Scene::RootList();
}

void SceneObject::SetParent(SceneObject* parent) {
    // IsBelow counts the object itself, so this refuses both self-parenting and a cycle through a
    // descendant.
    if (parent == _parent || (parent && parent->IsBelow(this))) return;
    // Both are read before relinking, because they are computed through the old parent.
    const Vec2 position = Position();
    const Vec2 scale = WorldScale();
    std::erase(Siblings(), this);
    _parent = parent;
    Siblings().push_back(this);

    const Vec2 parentScale = parent ? parent->WorldScale() : Vec2(1);
    // A world scale of 2 under a parent of scale 4 becomes a local 0.5. A parent scale of zero on
    // either axis would mean dividing by zero, so LocalScale then stays as it was.
    if (parentScale.x != 0 && parentScale.y != 0) LocalScale = scale / parentScale;
    // Comes after the relink, as the anchor point and the inverse transform both belong to the new
    // parent.
    SetPosition(position);
    RefreshActive();
}

void SceneObject::SetAsFirstSibling() {
    // Stable, so the other siblings keep their order among themselves.
    std::ranges::stable_partition(Siblings(), [this](const SceneObject* sibling) { return sibling == this; });
}

void SceneObject::SetAsLastSibling() {
    std::ranges::stable_partition(Siblings(), [this](const SceneObject* sibling) { return sibling != this; });
}

bool SceneObject::IsBelow(const SceneObject* ancestor) const {
    return this == ancestor || (_parent && _parent->IsBelow(ancestor));
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const auto descend = [&](const SceneObject* next) {
        return !next || slash == std::string_view::npos ? const_cast<SceneObject*>(next)
                                                        : next->Find(path.substr(slash + 1));
    };
    // Empty steps stay on the same object: "" finds this object, and "A//B" equals "A/B".
    if (name == "." || name.empty()) return descend(this);
    if (name == "..") return descend(_parent);
    for (const SceneObject* child : _children) {
        // What replaces a destroyed child within one frame has the same name.
        if (child->Name != name || (child->_destroyed && !_destroyed)) continue;
        // A namesake that lacks the rest of the path does not end the search. With two children
        // named "Row", "Row/Icon" can be found in the second.
        if (SceneObject* found = descend(child)) return found;
    }
    return nullptr;
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + Name : Name;
}

Vec2 SceneObject::LocalPosition() const {
    return _rect ? _rect->AnchorPoint() + _rect->AnchoredPosition : _localPosition;
}

void SceneObject::SetLocalPosition(Vec2 position) {
    if (_rect) {
        // Inverts LocalPosition, so the anchors stay and only the offset from them changes.
        _rect->AnchoredPosition = position - _rect->AnchorPoint();
    } else {
        _localPosition = position;
    }
}

Vec2 SceneObject::Position() const {
    return _parent ? _parent->LocalToWorld() * LocalPosition() : LocalPosition();
}

void SceneObject::SetPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->LocalToWorld().Inverse() * position : position);
}

Vec2 SceneObject::WorldScale() const {
    return _parent ? _parent->WorldScale() * LocalScale : LocalScale;
}

Affine SceneObject::LocalToParent() const {
    return Affine::From(LocalPosition(), LocalRotation, LocalScale);
}

Affine SceneObject::LocalToWorld() const {
    return _parent ? _parent->LocalToWorld() * LocalToParent() : LocalToParent();
}

std::vector<Component*> SceneObject::Components() const {
    return GetComponents<Component>();
}

Component* SceneObject::Add(std::unique_ptr<Component> component) {
    Component* added = Attach(std::move(component));
    Scene::Introduce({added});
    return added;
}

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
    component->_object = this;
    // A component added to an object already marked for removal is marked as well.
    component->_destroyed = _destroyed;
    if (!_rect) _rect = dynamic_cast<RectTransform*>(component.get());
    return _components.emplace_back(std::move(component)).get();
}

void SceneObject::Detach(const Component& component) {
    // Must precede the erase, which frees the component and would leave _rect dangling.
    if (&component == _rect) _rect = nullptr;
    std::erase_if(_components, [&](const auto& own) { return own.get() == &component; });
}

}  // namespace quelora
