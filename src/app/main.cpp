/*
 * Starts the game: reads the arguments, starts the engine with them, then builds the scene and
 * runs it, leaving early with an exit code if either of the first two steps says so.
 */
#include <ctime>
#include <random>

#include "app/BuildScene.h"
#include "app/CommandLine.h"
#include "platform/device/Engine.h"

int main(int argc, char** argv) {
    using namespace quelora;

    EngineOptions options{.Seed = std::random_device()(), .StartDate = std::time(nullptr)};
    // Tests for the presence of a code, not its value: --help gives 0 and must still end the
    // program.
    if (const auto exitCode =
            CommandLine::Read(argc, argv, "Quelora: find what hides in busy little worlds.", options)) {
        return *exitCode;
    }
    const auto engine = Engine::Start(options);
    if (!engine) return CommandLine::Refuse(engine.error());
    BuildScene();
    (*engine)->Run();
}
