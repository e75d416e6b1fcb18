/*
 * Keeps the root objects and the creation-ordered list of components, and drives both through the
 * frame. RunFrame handles first frames, ordinary frames and due routines; EndFrame resumes the
 * routines waiting for it, destroys what is overdue and frees what was destroyed. New objects
 * enter the tree through Plant, and their components are listed and created by Introduce.
 * Destruction is queued in the shared state until RemoveDestroyed, so pointers stay usable for the
 * rest of the frame.
 */
#include "platform/scene/Scene.h"

#include "platform/base/Time.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Template.h"

namespace quelora {
namespace {

struct DelayedDestruction {
    Ref<SceneObject> Object;
    double Time;
};

struct SceneState {
    std::vector<SceneObject*> Roots;
    /// In creation order.
    std::vector<Component*> Components;
    /// Those of them that have yet to have their first frame.
    std::vector<Ref<Component>> Newcomers;
    std::vector<Ref<SceneObject>> DestroyedObjects;
    std::vector<Component*> DestroyedComponents;
    std::vector<DelayedDestruction> Delayed;
};

SceneState& state = RunState<SceneState>();

bool IsRunning(const Component& component) {
    return component.IsActive() && !component.IsDestroyed();
}

/// By index and up to the old end, because a turn may create more components.
void ForEachRunning(auto&& turn) {
    for (size_t i = 0, count = state.Components.size(); i < count; ++i) {
        Component& component = *state.Components[i];
        if (IsRunning(component)) turn(component);
    }
}

void DestroyOverdue() {
    std::erase_if(state.Delayed, [](const DelayedDestruction& delayed) {
        // Destroy only queues the object, so the entry outlives this pass and is dropped in a
        // later one, once the handle reads null. Calling Destroy again in between does nothing.
        if (delayed.Object && Time::Now() >= delayed.Time) delayed.Object->Destroy();
        return !delayed.Object;
    });
}

}  // namespace

SceneObject* Scene::Create(std::string name, SceneObject* parent) {
    auto* object = new SceneObject(std::move(name));
    Plant(object, parent);
    return object;
}

SceneObject* Scene::Instantiate(const SceneObject& original, SceneObject* parent, std::optional<Vec2> position) {
    SceneObject* copy = Template::CopyTree(original).release();
    copy->Name += "(Clone)";
    Plant(copy, parent);
    // The place is set before Introduce, so that OnCreate already sees it. Inactive parts are
    // introduced too, or they would be missing from the component list when switched on later.
    if (position) copy->SetPosition(*position);
    Introduce(copy->GetComponentsInChildren<Component>(Include::Inactive));
    return copy;
}

SceneObject* Scene::Find(std::string_view path) {
    const size_t slash = path.find('/');
    for (SceneObject* root : state.Roots) {
        // The first living root of that name decides the result; later roots with the same name
        // are not tried.
        if (root->Name != path.substr(0, slash) || root->IsDestroyed()) continue;
        return slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1));
    }
    return nullptr;
}

void Scene::RunFrame() {
    auto& newcomers = state.Newcomers;
    for (size_t i = 0, count = newcomers.size(); i < count; ++i) {
        Component* component = newcomers[i].Get();
        // A component created in this frame waits for the next one, and one that is not running
        // stays a newcomer until it is. Going by index matters because OnFirstFrame may add
        // newcomers and move the vector's storage.
        if (!component || !IsRunning(*component) || component->_createdInFrame >= Time::Frame()) continue;
        component->_hadFirstFrame = true;
        component->OnFirstFrame();
    }
    std::erase_if(newcomers, [](const Ref<Component>& component) { return !component || component->_hadFirstFrame; });
    ForEachRunning([](Component& component) {
        // A component switched on during this pass may still lack its first frame; it gets that
        // before any OnFrame.
        if (component._hadFirstFrame) component.OnFrame();
    });
    Scheduler::ResumeDue(false);
}

void Scene::EndFrame() {
    Scheduler::ResumeDue(true);
    // Must come before RemoveDestroyed, so that overdue objects go in this same frame.
    DestroyOverdue();
    RemoveDestroyed();
}

void Scene::NotifyFocusChanged(bool hasFocus) {
    ForEachRunning([hasFocus](Component& component) { component.OnFocusChanged(hasFocus); });
}

void Scene::NotifyQuit() {
    ForEachRunning([](Component& component) { component.OnQuit(); });
}

void Scene::Clear() {
    // Routines go first, while the objects that their locals may point to still exist.
    Scheduler::Clear();
    for (const SceneObject* root : std::exchange(state, {}).Roots) delete root;
    Template::UnloadAll();
}

std::vector<SceneObject*>& Scene::RootList() {
    return state.Roots;
}

const std::vector<Component*>& Scene::AllComponents() {
    return state.Components;
}

void Scene::Plant(SceneObject* object, SceneObject* parent) {
    object->_parent = parent;
    // Siblings() picks its list by the parent, so the parent has to be set first.
    object->Siblings().push_back(object);
    object->RefreshActive();
}

void Scene::Introduce(const std::vector<Component*>& components) {
    // Three passes over the batch: all are listed before the first OnCreate, and all have been
    // created before the first RefreshActive here. Components of one copied tree can thus find
    // each other whatever their order.
    for (Component* component : components) {
        component->_createdInFrame = Time::Frame();
        state.Components.push_back(component);
        state.Newcomers.emplace_back(component);
    }
    for (Component* component : components) {
        component->OnCreate();
        component->_created = true;
    }
    for (Component* component : components) component->RefreshActive();
}

void Scene::RemoveAtEndOfFrame(SceneObject& object) {
    state.DestroyedObjects.emplace_back(object);
}

void Scene::RemoveAtEndOfFrame(Component& component) {
    // Keeps each component in the list once. RemoveDestroyed would otherwise read it again after
    // its first Detach had freed it.
    std::erase(state.DestroyedComponents, &component);
    state.DestroyedComponents.push_back(&component);
}

void Scene::DestroyAfter(SceneObject& object, double seconds) {
    state.Delayed.push_back({object, Time::Now() + seconds});
}

void Scene::RemoveDestroyed() {
    auto& objects = state.DestroyedObjects;
    auto& components = state.DestroyedComponents;
    if (objects.empty() && components.empty()) return;

    // Everyone says goodbye before anything is freed, and a goodbye may destroy more.
    for (size_t object = 0, component = 0; object < objects.size() || component < components.size();) {
        if (component < components.size()) {
            components[component++]->Finish();
            continue;
        }
        const SceneObject& leaving = *objects[object++];
        // Catches children that were added after the object was marked; for those already marked,
        // Destroy returns at once.
        for (SceneObject* child : leaving.Children()) child->Destroy();
        for (Component* own : leaving.Components()) own->Finish();
    }

    // Has to run before anything is freed, because it reads each component's object and climbs
    // that object's parents.
    std::erase_if(state.Components, [](const Component* component) {
        bool goes = component->_finished;
        for (const SceneObject* at = component->_object; at && !goes; at = at->_parent) goes = at->_destroyed;
        return goes;
    });
    for (const Component* component : std::exchange(components, {})) component->Object().Detach(*component);
    for (const Ref<SceneObject>& object : std::exchange(objects, {})) {
        // A parent is queued before its children, and deleting it deletes them, so their handles
        // may already be null here.
        if (!object) continue;
        std::erase(object->Siblings(), object.Get());
        delete object.Get();
    }
}

}  // namespace quelora
