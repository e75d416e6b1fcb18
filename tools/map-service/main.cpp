#include <fmt/core.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstring>

#include "map-service/LoopbackServer.h"
#include "map-service/MapService.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

namespace {

using namespace quelora;
using Command = std::vector<std::string>;

constexpr int HIGHEST_PORT = 65535;

struct Options {
    /// Not inside a player's data folder, so that all players on this computer see each other's maps.
    std::string Folder = DataFolder::DefaultPath() + "-map-service";
    int Port = LoopbackServer::ANY_PORT;
    Command Game;

    std::string GameSettingsFile() const { return Folder + "/settings.toml"; }
};

int Refuse(const std::string& reason) {
    fmt::print(stderr, "quelora-map-service: {}\n", reason);
    return EXIT_FAILURE;
}

/// Serves until it is told to stop. The game's settings are in place when `whenReady` is called with the address.
int Serve(const Options& options, const std::string& otherSettings,
          const std::function<void(const std::string&)>& whenReady) {
    // Blocked before there are other threads, so that only `sigwait` gets them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, signal);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const auto service = MapService::Open(options.Folder);
    if (!service) return Refuse(service.error());
    const auto server = LoopbackServer::Start(std::bind_front(&MapService::Serve, service->get()), options.Port);
    if (!server) return Refuse(server.error());
    const std::string address = (*server)->Address();
    const auto written = Files::Write(options.GameSettingsFile(), (*service)->GameSettings(address, otherSettings));
    if (!written) return Refuse(written.error());

    whenReady(address);
    int signal = 0;
    sigwait(&stopSignals, &signal);
    return EXIT_SUCCESS;
}

/// Serves from a child process, which ends when this process does. Says whether it has come up.
bool ServeInBackground(const Options& options, const std::string& otherSettings) {
    int ready[2];
    if (pipe(ready) != 0) return false;
    const pid_t parent = getpid();
    if (fork() == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent) std::exit(EXIT_SUCCESS);
        std::exit(Serve(options, otherSettings, [&](const std::string&) { std::ignore = write(ready[1], "!", 1); }));
    }
    close(ready[1]);
    char sign = 0;
    const bool isUp = read(ready[0], &sign, 1) == 1;
    close(ready[0]);
    return isUp;
}

/// The game's command without its `--settings`, and the text of its settings.
struct GameWithoutService {
    Command Game;
    std::string Settings;
};

/// Nothing when the game has a service, or will end at once with a message of its own.
std::optional<GameWithoutService> FindNeedForService(const Command& game) {
    std::string path;
    CLI::App arguments;
    arguments.allow_extras()->add_option("--settings", path);
    arguments.set_version_flag("--version", "");
    try {
        arguments.parse(Command(game.rbegin(), game.rend() - 1));
    } catch (const CLI::Error&) {
        return std::nullopt;
    }
    if (const auto settings = Settings::Load(path); !settings || settings->Service) return std::nullopt;

    Command rest = arguments.remaining();
    rest.insert(rest.begin(), game.front());
    return GameWithoutService{rest, Files::Read(path.empty() ? Settings::DefaultPath() : path).value_or("")};
}

/// This process becomes the game, so that signals and the exit status are the game's own.
int RunGame(const Options& options) {
    Command game = options.Game;
    if (const auto need = FindNeedForService(game); need && ServeInBackground(options, need->Settings)) {
        fmt::print(stderr,
                   "No map service is set, so a local stand-in runs: maps you publish stay on this computer.\n");
        game = need->Game;
        game.insert(game.end(), {"--settings", options.GameSettingsFile()});
    }
    std::vector<char*> arguments;
    for (std::string& argument : game) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    execv(arguments.front(), arguments.data());
    return Refuse(fmt::format("cannot start {}: {}", game.front(), std::strerror(errno)));
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("A stand-in for Quelora's map service, which only this computer can reach.");
    app.add_option("--data-dir", options.Folder, "Maps and secrets; by default $XDG_DATA_HOME/quelora-map-service")
        ->type_name("DIR");
    app.add_option("--port", options.Port, "By default any that is free")->check(CLI::Range(0, HIGHEST_PORT));
    app.add_option("game", options.Game,
                   "After --, a game to run. It is served for as long as it runs, unless its settings name a service");
    CLI11_PARSE(app, argc, argv);

    if (!options.Game.empty()) return RunGame(options);
    return Serve(options, "", [&](const std::string& address) {
        fmt::print("Serving maps at {}. Start the game with --settings {}\n", address, options.GameSettingsFile());
        std::fflush(stdout);
    });
}
