#pragma once

#include <cstdint>

#include "platform/audio/AudioClip.h"
#include "platform/base/Event.h"

namespace quelora {

/// The sound device. While it is not open every call is harmless and nothing is heard. The game never asks it
/// anything, so a run goes the same way with and without one.
class Mixer {
public:
    /// One playing of a clip. It may be used after the sound has ended, and 0 is none.
    using Voice = std::int64_t;

    struct Level {
        /// From 0 to 1.
        float Volume = 1;
        /// From -1, all left, to 1. Music keeps its own.
        float Pan = 0;
    };

    /// Having no device is not an error.
    static void Open();
    static void Close();
    static bool IsOpen();

    /// Only one streamed clip is heard at a time: the latest.
    static Voice Play(const AudioClip& clip, Level level, bool loop);
    static void SetLevel(Voice voice, Level level);
    static void Stop(Voice voice);
    /// Holds every sound where it is, for the time in which the game itself stands still.
    static void SetPaused(bool paused);

    /// Raised by every `Play`, heard or not. Subscriptions outlast a run of the game.
    static Event<const AudioClip&, Level>& Played();
};

}  // namespace quelora
