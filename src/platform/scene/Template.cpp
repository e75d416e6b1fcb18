/*
 * Loads object trees from JSON resources once per path and makes copies of them. Root fills the
 * shared cache on first use, and Instantiate hands the cached tree to the Scene, which calls back
 * into CopyTree for the copy. Copying goes in two stages: Copier builds the objects and bare
 * components while recording which copy belongs to which original, then the fields are carried
 * over with that record. The result is not yet in the scene: it has to be planted and its
 * components introduced.
 */
#include "platform/scene/Template.h"

#include <map>

#include "platform/base/Log.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Resources.h"

namespace quelora {
namespace {
auto& loaded = RunState<std::map<std::string, std::unique_ptr<SceneObject>>>();
}

Template Template::FromData(const DataNode& node) {
    Template named(node.AsString());
    // An empty path is accepted unchecked.
    if (!named._path.empty() && !Resources::Exists(named._path, ".json")) node.Fail("unknown template " + named._path);
    return named;
}

std::vector<Template> Template::AllIn(std::string_view folder) {
    const std::vector<std::string> paths = Resources::List(folder, ".json");
    return {paths.begin(), paths.end()};
}

const SceneObject* Template::Root() const {
    // The entry is made even when loading yields nothing, so a missing template stays null, and is
    // not looked up again, until UnloadAll. Insertions into a map leave other entries in place, so
    // this one stays valid if Read adds more.
    const auto [entry, isNew] = loaded.try_emplace(_path);
    if (isNew) {
        if (const DataNode data = Resources::LoadData(_path)) entry->second = Read(data);
    }
    return entry->second.get();
}

SceneObject* Template::Instantiate(SceneObject* parent, std::optional<Vec2> position) const {
    if (const SceneObject* root = Root()) return Scene::Instantiate(*root, parent, position);
    Log::Error("There is no template {}", _path);
    return nullptr;
}

void Template::UnloadAll() {
    loaded.clear();
}

// State of a single copy run: the record of originals and copies, and the component pairs whose
// fields are still to be filled.
struct Template::Copier {
    Copies Made;
    std::vector<std::pair<Component*, Component*>> Components;

    std::unique_ptr<SceneObject> Copy(const SceneObject& original) {
        auto copy = std::make_unique<SceneObject>(original.Name);
        copy->Tag = original.Tag;
        copy->LocalScale = original.LocalScale;
        copy->LocalRotation = original.LocalRotation;
        copy->_localPosition = original._localPosition;
        copy->_activeSelf = original._activeSelf;
        Made.Add(original, *copy);
        for (const auto& component : original._components) CopyOnto(*copy, *component);
        for (const SceneObject* child : original._children) {
            // Children about to go are left out, unless the original is itself being destroyed,
            // when its whole subtree carries the mark.
            if (child->IsDestroyed() && !original.IsDestroyed()) continue;
            copy->_children.emplace_back(Copy(*child).release())->_parent = copy.get();
        }
        return copy;
    }

    void CopyOnto(SceneObject& object, Component& original) {
        const ComponentType& type = ComponentTypes::Of(original);
        if (!type.Make) return Log::Error("A component of {} was never registered", object.Name);
        if (original._finished) return;
        // Attach rather than Add, so that OnCreate does not run before the fields are filled.
        Component* copy = object.Attach(type.Make());
        copy->_enabled = original._enabled;
        Made.Add(original, *copy);
        Components.emplace_back(&original, copy);
    }
};

std::unique_ptr<SceneObject> Template::CopyTree(const SceneObject& original) {
    Copier copier;
    auto root = copier.Copy(original);
    // Fields come last, when everything that a handle could point at has its copy.
    for (const auto& [from, to] : copier.Components) Fields::Of(*to).CopyFrom(Fields::Of(*from), copier.Made);
    return root;
}

}  // namespace quelora
