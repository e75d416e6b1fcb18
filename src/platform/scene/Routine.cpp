/*
 * Builds the waits that a routine can await, and lets the holder of a handle watch or stop it. A
 * Wait that is not yet over moves itself and the coroutine's handle into the RoutineRun, where the
 * Scheduler polls it with IsOver.
 */
#include "platform/scene/Routine.h"

#include "platform/base/Time.h"
#include "platform/scene/Scheduler.h"

namespace quelora {
namespace {
// Twelve steps of 1/60 s must count as 0.2 s, however they round.
constexpr double CLOCK_SLACK = 1e-6;
}  // namespace

bool Wait::IsOver(bool atEndOfFrame) const {
    // The two passes of a frame never serve each other's waits. Since await_ready asks with false,
    // EndOfFrame always suspends.
    if (atEndOfFrame != _atEndOfFrame || Time::Frame() < _frame || Time::Now() < _time - CLOCK_SLACK) return false;
    return !_condition || _condition();
}

void Wait::await_suspend(Routine::Handle waiting) {
    RoutineRun& run = *waiting.promise().Run;
    run.Innermost = waiting;
    run.WaitsFor = std::move(*this);
}

Wait NextFrame() {
    return Frames(1);
}

Wait Frames(int count) {
    return {Time::Frame() + count, 0, false, nullptr};
}

Wait Seconds(double seconds) {
    // The frame bound makes even Seconds(0) wait for the next frame.
    return {Time::Frame() + 1, Time::Now() + seconds, false, nullptr};
}

Wait EndOfFrame() {
    return {0, 0, true, nullptr};
}

Wait Until(std::function<bool()> condition) {
    return {0, 0, false, std::move(condition)};
}

bool RoutineHandle::IsRunning() const {
    const auto run = _run.lock();
    return run && !run->HasEnded;
}

void RoutineHandle::Stop() {
    if (const auto run = _run.lock()) run->HasEnded = true;
}

}  // namespace quelora
