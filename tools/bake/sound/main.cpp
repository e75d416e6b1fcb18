/*
 * Bakes one score into a tune, or recipes into a folder of effects, as the extension of the third
 * argument decides. Either way the work goes through one Workshop, and a failure is printed and
 * sets the exit code.
 */
#include <fmt/core.h>

#include "bake/sound/Effects.h"
#include "bake/sound/Tunes.h"

int main(int argc, char** argv) {
    using namespace quelora::sound;
    constexpr int FIRST_SOURCE = 4;
    if (argc <= FIRST_SOURCE) {
        fmt::print(stderr,
                   "usage: quelora-bake-sound BANK.sf2 SCRATCH TUNE.ogg SCORE.abc\n"
                   "       quelora-bake-sound BANK.sf2 SCRATCH FOLDER RECIPES.yaml...\n");
        return EXIT_FAILURE;
    }
    const Workshop workshop(argv[1], argv[2]);
    const std::filesystem::path output = argv[3];
    const std::vector<std::filesystem::path> sources(argv + FIRST_SOURCE, argv + argc);
    const auto baked =
        output.extension() == ".ogg" ? BakeTune(workshop, sources[0], output) : BakeEffects(workshop, sources, output);
    if (!baked) fmt::print(stderr, "{}\n", baked.error());
    return baked ? EXIT_SUCCESS : EXIT_FAILURE;
}
