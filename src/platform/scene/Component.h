#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "platform/base/Ref.h"
#include "platform/base/RunState.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"

namespace quelora {

class Fields;

/// A piece of behaviour or appearance on a scene object. Every concrete class names itself once, in its .cpp, with
/// `REGISTER_COMPONENT` (see Fields.h). Constructors only set defaults: templates hold components too, and those never
/// get a callback.
class Component : public Referable {
public:
    /// Lists the fields that a template can set; a copy takes these and no others.
    virtual void Describe(Fields&) {}

    /// Inside instantiation, once the whole template stands; on inactive objects too.
    virtual void OnCreate() {}
    /// When it becomes active, the first time right after `OnCreate`.
    virtual void OnEnable() {}
    /// When it stops being active, also just before `OnDestroy`.
    virtual void OnDisable() {}
    /// In the first frame after its creation in which it is active.
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnQuit() {}
    /// At the end of the frame in which it was destroyed, while everything still stands. Not called when the game
    /// stops.
    virtual void OnDestroy() {}

    SceneObject& Object() const { return *_object; }
    const std::string& Name() const { return _object->Name; }
    RectTransform* GetRect() const { return _object->GetRect(); }
    template <class T>
    T* GetComponent() const {
        return _object->GetComponent<T>();
    }
    /// The name it was registered under.
    const std::string& TypeName() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and on an object that is active in the scene.
    bool IsActive() const { return _active; }
    /// It, or its object, goes at the end of this frame. It gets no more frame callbacks.
    bool IsDestroyed() const { return _destroyed; }

    /// Runs the first step at once. The routine ends when this is destroyed or switched off, and is not started on a
    /// component that is switched off.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Takes this component alone off its object, at the end of the frame.
    void DestroyComponent();
    /// The same, but the object no longer finds it and `OnDestroy` has run when this returns.
    void DestroyComponentNow();

private:
    friend class Scene;
    friend class SceneObject;
    friend class Scheduler;
    friend class Template;

    void Own(RoutineHandle routine);
    bool ShouldBeActive() const { return _enabled && !_finished && _object->IsActive(); }
    void RefreshActive();
    void Finish();

    SceneObject* _object = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _active = false;
    bool _hadFirstFrame = false;
    bool _destroyed = false;
    bool _finished = false;
    std::int64_t _createdInFrame = 0;
    std::vector<RoutineHandle> _routines;
};

}  // namespace quelora
