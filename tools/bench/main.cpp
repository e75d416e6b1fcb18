#include <iostream>

#include "app/CommandLine.h"
#include "bench/FrameRound.h"
#include "bench/ProcessFigures.h"
#include "bench/Stopwatch.h"
#include "support/TemporaryFolder.h"

namespace quelora {
namespace {

/// No round is begun that would probably end later than this.
constexpr double SECONDS_TO_SPEND = 36;
constexpr int MOST_ROUNDS = 5;

/// The processes that are measured inherit these; what the user has set stands.
void ChooseDevices() {
    const bool hasDesktop = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!hasDesktop) setenv("SDL_VIDEODRIVER", "offscreen", false);
    setenv("SDL_AUDIODRIVER", "dummy", false);
}

Figures Measure() {
    const Stopwatch sinceStart;
    const TemporaryFolder folder;
    // The player's own settings may name services, which are not to hear of this.
    setenv("XDG_CONFIG_HOME", folder.Path().c_str(), true);
    Figures figures;
    MeasureFirstFrame(folder / "start", figures);
    MeasureMemory(folder / "story", figures);

    double secondsOfARound = 0;
    for (int round = 1; round <= MOST_ROUNDS; ++round) {
        const Stopwatch watch;
        FrameRound(folder / std::to_string(round), figures).Run();
        figures.Facts["rounds"] = round;
        secondsOfARound = std::max(secondsOfARound, watch.Seconds());
        if (sinceStart.Seconds() + secondsOfARound > SECONDS_TO_SPEND) break;
    }
    return figures;
}

}  // namespace
}  // namespace quelora

int main(int argc, char** argv) try {
    using namespace quelora;

    ChooseDevices();
    if (argc > 1)
        return RunProbe({argv + 1, argv + argc}) ? 0 : CommandLine::Refuse("the benchmark takes no arguments");
    std::cout << Measure().Report().dump(2) << std::endl;
} catch (const std::exception& failure) {
    return quelora::CommandLine::Refuse(failure.what());
}
