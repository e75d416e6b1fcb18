/*
 * Keeps the game's clock in one struct that `RunState` resets between runs. `BeginFrame` advances
 * it, so its readers see the same values within a frame.
 */
#include "platform/base/Time.h"

#include "platform/base/RunState.h"

namespace quelora {
namespace {

struct Clock {
    double Now = 0;
    float Delta = 0;
    std::int64_t Frame = 0;
    std::int64_t StartDate = 0;
};

Clock& state = RunState<Clock>();

}  // namespace

double Time::Now() {
    return state.Now;
}

float Time::Delta() {
    return state.Delta;
}

std::int64_t Time::Frame() {
    return state.Frame;
}

std::int64_t Time::PosixSeconds() {
    return state.StartDate + static_cast<std::int64_t>(state.Now);
}

void Time::Start(std::int64_t posixSeconds) {
    // Fields left out become zero, so the time and the frame count restart too.
    state = {.StartDate = posixSeconds};
}

void Time::BeginFrame(double seconds) {
    state.Now += seconds;
    state.Delta = static_cast<float>(seconds);
    ++state.Frame;
}

}  // namespace quelora
