#pragma once

#include <cstdint>

namespace quelora {

/// The game's clock. It moves only between frames, by the step that the engine is given.
class Time {
public:
    /// Seconds since the game started.
    static double Now();
    /// How long this frame lasts, in seconds.
    static float Delta();
    /// The number of this frame; 0 before the first.
    static std::int64_t Frame();
    /// Seconds since 1970: the date that the run was started with, plus `Now`.
    static std::int64_t PosixSeconds();

    static void Start(std::int64_t posixSeconds);
    static void BeginFrame(double seconds);
};

}  // namespace quelora
