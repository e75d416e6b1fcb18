/*
 * Turns the arguments into EngineOptions, or into an exit code when the program should not go on.
 * Read registers the options with CLI11, which writes most values straight into the caller's
 * struct. The window size goes through a string instead, which ParseSize and ParseSide check
 * before it is stored. Bad arguments leave through Refuse, which other code can call with its own
 * reason.
 */
#include "app/CommandLine.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>

#include "platform/base/ParseNumber.h"
#include "platform/device/Application.h"

namespace quelora {
namespace {

constexpr int SHORTEST_SIDE = 200;
constexpr int LONGEST_SIDE = 8192;

std::optional<int> ParseSide(std::string_view text) {
    // An empty optional compares as less than any number, so text that gives no number fails the
    // first test and needs no check of its own.
    const auto side = ParseNumber(text);
    return side >= SHORTEST_SIDE && side <= LONGEST_SIDE ? side : std::nullopt;
}

std::optional<Resolution> ParseSize(std::string_view text) {
    // "1280x720" splits at index 4 into "1280" and "720"; "100x720" gives nothing, since 100 is
    // under the shortest side.
    const size_t cross = text.find('x');
    if (cross == text.npos) return std::nullopt;
    const auto width = ParseSide(text.substr(0, cross)), height = ParseSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return Resolution{*width, *height};
}

}  // namespace

std::optional<int> CommandLine::Read(int argc, char** argv, const std::string& description, EngineOptions& options) {
    // The default takes the same way through ParseSize as a typed size, so it must lie within the
    // limits too.
    std::string size = fmt::format("{}x{}", options.Size.Width, options.Size.Height);
    CLI::App app(description);
    app.add_option("--data-dir", options.DataFolder, "Maps and progress; by default $XDG_DATA_HOME/quelora")
        ->type_name("DIR");
    app.add_option("--settings", options.SettingsFile, "By default $XDG_CONFIG_HOME/quelora/settings.toml")
        ->type_name("FILE");
    app.add_option("--size", size, "The size of the window; by default " + size)->type_name("WxH");
    // In a run with a window the option is not registered, so --seed ends in the error branch like
    // any unknown argument.
    if (options.Headless) app.add_option("--seed", options.Seed, "The same seed gives the same run")->type_name("N");
    app.set_version_flag("--version", Application::ProductName() + " " + Application::Version());
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& done) {
        return app.exit(done);
    } catch (const CLI::Error& error) {
        return Refuse(fmt::format("{} (see --help)", error.what()));
    }

    const auto parsed = ParseSize(size);
    if (!parsed) {
        return Refuse(
            fmt::format("--size must be like 1280x720, each side from {} to {}", SHORTEST_SIDE, LONGEST_SIDE));
    }
    // Stored only after the check, so a refused size leaves the caller's value as it was.
    options.Size = *parsed;
    return std::nullopt;
}

int CommandLine::Refuse(std::string reason) {
    // An error text of several lines would break the promise of a single line.
    std::ranges::replace(reason, '\n', ' ');
    fmt::print(stderr, "quelora: {}\n", reason);
    return EXIT_FAILURE;
}

}  // namespace quelora
