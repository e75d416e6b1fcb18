#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace quelora {

struct RoutineRun;

/// Work that spans frames, written as a coroutine. It does nothing until a component starts it or another routine
/// awaits it; its first step then runs at once. Routines take their arguments by value, and a lambda that captures
/// must not be one, since its captures would be gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle finished) noexcept { return finished.promise().Caller; }
    };

    struct promise_type {
        RoutineRun* Run = nullptr;
        std::coroutine_handle<> Caller = std::noop_coroutine();

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) {
        _handle.promise().Run = caller.promise().Run;
        _handle.promise().Caller = caller;
        return _handle;
    }
    void await_resume() const {}

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// What a routine waits for; made by the functions below.
class [[nodiscard]] Wait {
public:
    Wait() {}
    Wait(std::int64_t frame, double time, bool atEndOfFrame, std::function<bool()> condition)
        : _frame(frame), _time(time), _atEndOfFrame(atEndOfFrame), _condition(std::move(condition)) {}

    bool IsOver(bool atEndOfFrame) const;

    bool await_ready() const { return IsOver(false); }
    void await_suspend(Routine::Handle waiting);
    void await_resume() const {}

private:
    std::int64_t _frame = 0;
    double _time = 0;
    bool _atEndOfFrame = false;
    std::function<bool()> _condition;
};

Wait NextFrame();
Wait Frames(int count);
/// The game's clock is never slowed or stopped, so these are real seconds too.
Wait Seconds(double seconds);
/// After this frame is drawn, before what was destroyed in it goes.
Wait EndOfFrame();
/// Looks at once, then once a frame.
Wait Until(std::function<bool()> condition);

/// A started routine, for whoever wants to stop it or to know whether it has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : _run(std::move(run)) {}

    bool IsRunning() const;
    /// Safe from inside the routine, which then runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<RoutineRun> _run;
};

}  // namespace quelora
