/*
 * Holds the started routines and steps each when its wait is over. Start runs the first step at
 * once; ResumeDue polls the rest twice a frame and is where ended runs are dropped, so Stop need
 * only set a flag.
 */
#include "platform/scene/Scheduler.h"

#include <vector>

#include "platform/base/RunState.h"
#include "platform/scene/Component.h"

namespace quelora {
namespace {
auto& runs = RunState<std::vector<std::shared_ptr<RoutineRun>>>();
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    // Taken before the move below, which leaves the routine's own handle null.
    const Routine::Handle handle = routine._handle;
    const auto run = std::make_shared<RoutineRun>(RoutineRun{owner, std::move(routine), handle});
    // Needed before the first step, since a Wait stores itself through this pointer.
    handle.promise().Run = run.get();
    runs.push_back(run);

    RoutineHandle started(run);
    owner.Own(started);
    Step(*run);
    return started;
}

void Scheduler::ResumeDue(bool atEndOfFrame) {
    // By index and up to the old end: a step may start more routines, and those have had their turn.
    for (size_t i = 0, count = runs.size(); i < count; ++i) {
        RoutineRun& run = *runs[i];
        if (!run.Owner || run.Owner->IsDestroyed()) run.HasEnded = true;
        if (!run.HasEnded && run.WaitsFor.IsOver(atEndOfFrame)) Step(run);
    }
    std::erase_if(runs, [](const auto& run) { return run->HasEnded; });
}

void Scheduler::Clear() {
    runs.clear();
}

void Scheduler::Step(RoutineRun& run) {
    run.Innermost.resume();
    // A nested routine that finishes returns to its caller, so only the outermost one tells
    // whether the run is over.
    if (run.Outermost._handle.done()) run.HasEnded = true;
}

}  // namespace quelora
