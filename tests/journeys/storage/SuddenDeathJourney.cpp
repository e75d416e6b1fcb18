#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <random>
#include <set>

#include "journeys/SeekerJourney.h"
#include "map-service/LoopbackServer.h"
#include "map-service/MapService.h"
#include "maps/LevelData.h"
#include "online/records/ServerConnectionData.h"
#include "online/records/ServiceReply.h"
#include "platform/storage/FileCalls.h"
#include "platform/ui/controls/Button.h"
#include "support/FilesBelow.h"
#include "support/FromEnvironment.h"

namespace quelora {
namespace {

namespace fs = std::filesystem;

constexpr int KILLS = 8;
constexpr int CRATES = 400;
constexpr int PATIENCE_IN_MILLISECONDS = 120'000;
/// About as long as a write takes, so that kills fall before, between and after its steps.
constexpr int LATEST_KILL_IN_MICROSECONDS = 1500;

/// `quelora-drive` as a process of its own, killed when this goes.
class Victim {
public:
    Victim(const std::string& dataFolder, const std::string& settingsFile, const std::string& commandsFile)
        : _watcher(inotify_init1(IN_CLOEXEC)) {
        inotify_add_watch(_watcher, dataFolder.c_str(), WATCHED);
        for (const auto& entry : fs::recursive_directory_iterator(dataFolder)) {
            if (entry.is_directory()) inotify_add_watch(_watcher, entry.path().c_str(), WATCHED);
        }
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDIN_FILENO, commandsFile.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        const char* arguments[] = {QUELORA_DRIVE, "--data-dir",         dataFolder.c_str(),
                                   "--settings",  settingsFile.c_str(), nullptr};
        if (posix_spawn(&_process, QUELORA_DRIVE, &files, nullptr, const_cast<char**>(arguments), environ) != 0) {
            throw std::runtime_error("quelora-drive did not start");
        }
        posix_spawn_file_actions_destroy(&files);
    }

    ~Victim() {
        kill(_process, SIGKILL);
        waitpid(_process, nullptr, 0);
        close(_watcher);
    }

    /// Until it has begun so many writes, each of which creates a file.
    bool AwaitWrites(int count) const {
        alignas(inotify_event) char events[4096];
        for (pollfd watched{_watcher, POLLIN}; count > 0;) {
            if (poll(&watched, 1, PATIENCE_IN_MILLISECONDS) <= 0) return false;
            for (ssize_t at = 0, end = read(_watcher, events, sizeof events); at < end;) {
                const auto& event = *reinterpret_cast<const inotify_event*>(events + at);
                if (event.mask == IN_CREATE) --count;
                at += sizeof event + event.len;
            }
        }
        return true;
    }

private:
    /// The kernel merges equal events that follow each other, so the renames are heard too and keep the creations
    /// apart.
    static constexpr int WATCHED = IN_CREATE | IN_MOVED_TO;

    int _watcher;
    pid_t _process = 0;
};

/// Plays once undisturbed and notes every version of every file. Then the same commands are fed to the real program,
/// which is killed in the middle of one of its writes.
class SuddenDeathJourney : public SeekerJourney {
protected:
    using Scripts = ServerConnectionData;

    /// The stand-in service holds somebody else's map, and the player has signed in once, so that the victim asks the
    /// service for nothing that changes what it answers.
    void PrepareFirstFolder() {
        PublishAMap();
        Start(Online());
        const RoutineHandle signingIn =
            GameManager::Instance->StartRoutine(GameManager::Instance->SignInPlayedWithoutLogin("Robin"));
        RunUntil("the sign-in", [&] { return !signingIn.IsRunning(); });
        ObjectSavingInfo crates{CRATE};
        for (int i = 0; i < CRATES; ++i) {
            const int column = i % 20, row = i / 20;
            crates.ObjectData.push_back(
                {.ObjectName = std::to_string(i), .Location = {column * 1.0f, row * 1.0f}, .DepthLayer = 9});
        }
        Put(MapPath("Village.quelora"), RecordEnvelope::Encode(SaveInfo{.ObjectsSavingList = {crates}}));
        Stop();
        // Each folder that a write creates a file in is watched from the start.
        for (const char* folder : {"SaveFiles/Progress", "SaveFiles/RemoteProgress", "SaveFiles/OnlineMapInfo",
                                   "LocalFiles/OnlineMapInfo", "LocalFiles/DownloadedMaps"})
            fs::create_directories(DataPath(folder));
        fs::copy(DataPath(), DataPath("", "first"), fs::copy_options::recursive);
        for (const auto& [file, content] : FilesBelow(DataPath())) _versions[file].insert(content);
    }

    void NoteEveryWrite() {
        // The launch is counted before anything can be noted.
        for (const auto& [file, content] : FilesBelow(DataPath())) _versions[file].insert(content);
        FileCalls::Current().Rename = [this, rename = FileCalls::Current().Rename](const char* from, const char* to) {
            _versions[fs::relative(to, DataPath())].insert(Files::Read(from).value());
            ++_writes;
            return rename(from, to);
        };
    }

    Launch Online() const { return {.Settings = _service->GameSettings(_server->Address())}; }

    /// Somebody else's map, for the player to keep.
    void PublishAMap() {
        const std::string device = "device of Marian";
        const auto ask = [this](const char* script, MapStore::Items items, const std::string& levelName = "") {
            return ServiceReply::Split(_service->Answer(script, std::move(items), levelName).value());
        };
        ask(Scripts::RegisterPlayer, {"5", device, "Marian"});
        const std::string author = ask(Scripts::GetRegisteredPlayer, {"5", device, "Marian"}).at(1);
        const std::string map =
            ask(Scripts::SaveFileScriptName, {RecordEnvelope::Encode(SaveInfo()), author, device}, "Old Mill").at(1);
        ask(Scripts::VerificationScriptFileName, {map, author, device});
    }

    /// Makes the map a favourite and no favourite, and downloads it and removes the download, by turns.
    void KeepTheOnlineMap() {
        Click("OnlineMaps");
        WaitFor("OnlineMenuUIWindow");
        AllowForTheService();
        Click("OnlineButton");
        WaitFor("SelectionGroup/Scroll View");
        AllowForTheService();
        for (int i = 0; i < 3; ++i) {
            Click("FavoriteMapButton");
            if (i > 0) Click("DownloadMapButton");
            Click("DownloadMapButton");
            RunUntil("the download",
                     [&] { return Find("ExampleButton").Find("DownloadMapButton/Remove")->IsActive(); });
        }
        Click("EditorLevelSelectionUIWindow/BackButton");
        Click("OnlineMenuUIWindow/LayoutGroup/BackButton");
        WaitUntilLoaded();
    }

    /// The victim waits as long for an answer of the service, in real time, before it goes on.
    void AllowForTheService() {
        WaitUntilLoaded();
        Seconds(1);
    }

    void OpenLoadWindow() {
        Click("EditorButton");
        Click("LayoutGroup/LoadButton");
        WaitFor("Map Village");
    }

    void PlayAndBuild() {
        WaitUntilLoaded();
        PlayStoryMap("MainStory", LevelData::Load("LevelData")->LevelCollection.at(0).FileName);
        for (int i = 0; i < 3; ++i) Seek(i);
        Key("Escape");
        Click("QuitButton");
        WaitUntilLoaded();
        KeepTheOnlineMap();
        OpenLoadWindow();
        Click("Map Village");
        Click("LoadUIWindowMobile/LoadButton");
        WaitUntilLoaded();
        for (int i = 0; i < 8; ++i) {
            Tap(OnScreen({static_cast<float>(i % 4), 1.3f}));
            Key("Delete");
            Key("Ctrl+S");
        }
    }

    /// Says whether a write was cut short.
    bool ExpectOnlyKnownVersions(const std::string& folder) {
        auto files = FilesBelow(folder);
        const auto leftovers =
            std::erase_if(files, [this](const auto& file) { return !_versions.contains(file.first); });
        for (const auto& [file, content] : files) EXPECT_TRUE(_versions[file].contains(content)) << file;
        for (const auto& [file, content] : FilesBelow(DataPath("", "first"))) EXPECT_TRUE(files.contains(file)) << file;
        return leftovers > 0;
    }

    void ExpectOnlyTheMapIsListed() {
        Start({.Player = "victim"});
        OpenLoadWindow();
        EXPECT_EQ(FindAll("Viewport/Content").at(0)->GetComponentsInChildren<Button>().size(), 1);
        Stop();
    }

    std::map<std::string, std::set<std::string>> _versions;
    int _writes = 1;

private:
    TemporaryFolder _serviceFolder;
    std::unique_ptr<MapService> _service = MapService::Open(_serviceFolder.Path()).value();
    std::unique_ptr<LoopbackServer> _server =
        LoopbackServer::Start(std::bind_front(&MapService::Serve, _service.get())).value();
};

TEST_F(SuddenDeathJourney, EveryFileIsTheOldOneOrTheNewOne) {
    PrepareFirstFolder();
    StartWithoutWaiting(Online());
    NoteEveryWrite();
    PlayAndBuild();
    Stop();
    const std::string commands = DataPath("commands", "script"), folder = DataPath("", "victim");
    const std::string settings = DataPath("settings.toml", "script");
    Put(commands, Transcript());
    Put(settings, Online().Settings);
    ASSERT_GT(_versions.at("SaveFiles/Maps/Village.quelora").size(), 4);
    for (const char* file :
         {"SaveFiles/OnlineMapInfo/FavoriteMaps.quelora", "LocalFiles/OnlineMapInfo/DownloadedMapInfo.quelora",
          "LocalFiles/DownloadedMaps/Old Mill_1.quelora"})
        ASSERT_TRUE(_versions.contains(file)) << file;

    std::mt19937 dice(FromEnvironment("QUELORA_SEED", 1));
    const int kills = FromEnvironment("QUELORA_KILLS", KILLS);
    int cutShort = 0;
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        fs::remove_all(folder);
        fs::copy(DataPath("", "first"), folder, fs::copy_options::recursive);
        {
            const Victim victim(folder, settings, commands);
            ASSERT_TRUE(victim.AwaitWrites(1 + dice() % _writes));
            const auto moment =
                std::chrono::steady_clock::now() + std::chrono::microseconds(dice() % LATEST_KILL_IN_MICROSECONDS);
            while (std::chrono::steady_clock::now() < moment) continue;
        }
        if (!ExpectOnlyKnownVersions(folder)) continue;
        ++cutShort;
        ExpectOnlyTheMapIsListed();
    }
    fmt::print("{} kills among {} writes of {} files; {} left a write unfinished\n", kills, _writes, _versions.size(),
               cutShort);
}

}  // namespace
}  // namespace quelora
