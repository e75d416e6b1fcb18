#pragma once

#include <sys/prctl.h>

#include <csignal>

namespace quelora {

inline constexpr int WINDOW_WIDTH = 1280, WINDOW_HEIGHT = 720;

/// Holds a process that a `Probe` has started still, so that it can be looked at.
inline void Checkpoint() {
    // Or it would stand here for ever when the benchmark is interrupted.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::raise(SIGSTOP);
}

}  // namespace quelora
