#pragma once

#include "platform/base/Ref.h"
#include "platform/scene/Routine.h"

namespace quelora {

class Component;

/// A started routine and where it stands.
struct RoutineRun {
    Ref<Component> Owner;
    Routine Outermost;
    std::coroutine_handle<> Innermost;
    Wait WaitsFor;
    bool HasEnded = false;
};

/// Steps the started routines, in the order they were started. The scene drives it.
class Scheduler {
public:
    static RoutineHandle Start(Component& owner, Routine routine);
    static void ResumeDue(bool atEndOfFrame);
    static void Clear();

private:
    static void Step(RoutineRun& run);
};

}  // namespace quelora
