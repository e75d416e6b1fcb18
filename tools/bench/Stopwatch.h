#pragma once

#include <chrono>

namespace quelora {

/// Tells the real time since it was made.
class Stopwatch {
public:
    double Seconds() const { return std::chrono::duration<double>(Clock::now() - _start).count(); }
    double Milliseconds() const { return 1000 * Seconds(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _start = Clock::now();
};

double MillisecondsOf(auto&& work) {
    const Stopwatch watch;
    work();
    return watch.Milliseconds();
}

}  // namespace quelora
