/*
 * Switches a component on and off, keeps its routines and ends it. `RefreshActive` calls back only
 * when the state really changes, so `SetEnabled` and `Finish` both alter their flags first and
 * then call it.
 */
#include "platform/scene/Component.h"

#include "platform/scene/ComponentTypes.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"

namespace quelora {

const std::string& Component::TypeName() const {
    return ComponentTypes::Of(*this).Name;
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshActive();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return ShouldBeActive() ? Scheduler::Start(*this, std::move(routine)) : RoutineHandle();
}

void Component::StopAllRoutines() {
    for (RoutineHandle& routine : _routines) routine.Stop();
    _routines.clear();
}

void Component::DestroyComponent() {
    _destroyed = true;
    Scene::RemoveAtEndOfFrame(*this);
}

void Component::DestroyComponentNow() {
    DestroyComponent();
    Finish();
    CutLifeline();
}

void Component::Own(RoutineHandle routine) {
    std::erase_if(_routines, [](const RoutineHandle& old) { return !old.IsRunning(); });
    _routines.push_back(std::move(routine));
}

void Component::RefreshActive() {
    if (!_created || _active == ShouldBeActive()) return;
    // Flipped before the callback, so that a nested call sees the new state.
    _active = !_active;
    if (_active) return OnEnable();
    StopAllRoutines();
    OnDisable();
}

void Component::Finish() {
    if (_finished) return;
    // Once `_finished` is set it can no longer count as active, so an active component gets
    // `OnDisable` before `OnDestroy`.
    _destroyed = _finished = true;
    RefreshActive();
    OnDestroy();
}

}  // namespace quelora
