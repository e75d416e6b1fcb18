/*
 * Runs the game against a local HTTP service and checks which analytics hits arrive, and when. The
 * service's threads collect the hits under a mutex, and the test takes them as short lines after
 * letting the game send what is pending. Two switches make the service refuse requests or leave
 * them unanswered, which brings the queue file and the retry into play. Other cases check what
 * error reports may contain and when nothing may be sent at all.
 */
#include <httplib.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "journeys/MapJourney.h"
#include "maps/OptionsSaveLoad.h"
#include "platform/base/Log.h"
#include "platform/device/AnalyticsClient.h"
#include "platform/device/Application.h"
#include "platform/net/Http.h"
#include "platform/storage/Preferences.h"
#include "services/analytics/QueloraAnalytics.h"
#include "support/FailingStorage.h"

namespace quelora {
namespace {

using Json = nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::StartsWith;

/// The game with an analytics service on loopback.
class AnalyticsJourney : public MapJourney {
protected:
    AnalyticsJourney() {
        _server.Post("/collect", [this](const httplib::Request& request, httplib::Response& response) {
            // Holds the request open without an answer until the fixture is destroyed, and records
            // nothing.
            if (_isSilent) return _testEnded.wait();
            // The refusal comes before the hits are stored, so a hit that is sent again later is
            // not counted twice.
            if (_isDown) return void(response.status = 503);
            const std::scoped_lock lock(_mutex);
            const Json body = Json::parse(request.body);
            for (const Json& hit : body.at("hits")) _hits.push_back(hit);
        });
        // The system picks a free port, which has to be known before the game starts because the
        // address goes into its settings.
        _address = fmt::format("http://127.0.0.1:{}/collect", _server.bind_to_any_port("127.0.0.1"));
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }

    ~AnalyticsJourney() override {
        // Handlers that are still waiting have to be released first, or the server could not
        // finish and the join would hang.
        _endTest.set_value();
        _server.stop();
        _thread.join();
    }

    void StartReporting(const std::string& moreSettings = "") {
        Start(
            {.Settings = fmt::format("[analytics]\naddress = '{}'\ntracking_id = 'T-1'\n{}", _address, moreSettings)});
    }

    /// What has arrived since the last call, a line for each hit.
    std::vector<std::string> TakeHits() {
        const std::scoped_lock lock(_mutex);
        std::vector<std::string> lines;
        // Taking the list leaves an empty one behind, so a hit is returned once.
        for (const Json& hit : std::exchange(_hits, {})) {
            EXPECT_EQ(hit.at("tracking_id"), "T-1");
            _clientIds.insert(hit.at("client_id").get<std::string>());
            // An event becomes "label=value", and other hits are shown by their name or, failing
            // that, their description.
            lines.push_back(hit.at("type") == "event" ? hit.value("label", "") + "=" + hit.at("value").dump()
                                                      : hit.value("name", hit.value("description", "")));
        }
        return lines;
    }

    void Settle() {
        // A hit reported just now may not be under way yet, and the client would look idle without
        // this frame.
        Frames(1);
        RunUntil("the hits to be sent", [] { return !Http::IsBusy(); });
    }

    std::string QueuePath() const { return DataPath("AnalyticsQueue.json"); }

    std::string _address;
    // Set by the test while the server's threads read them.
    std::atomic<bool> _isDown = false, _isSilent = false;
    std::set<std::string> _clientIds;

private:
    httplib::Server _server;
    std::thread _thread;
    std::mutex _mutex;
    std::vector<Json> _hits;
    std::promise<void> _endTest;
    // Initialised from the promise above, so it has to be declared after it. It is shared because
    // several handlers may wait at once.
    std::shared_future<void> _testEnded = _endTest.get_future().share();
};

TEST_F(AnalyticsJourney, ASessionReportsItsMapsAndItsTimeInTheEditor) {
    StartReporting();
    Settle();
    EXPECT_THAT(TakeHits(), ElementsAre("NewUser", "GameStarted"));
    for (const char* button : {"StartGameButton", "MainStory", "PlayButton"}) Click(button);
    WaitUntilLoaded();

    QueloraAnalytics& analytics = *QueloraAnalytics::Instance;
    analytics.RestartEditor();
    Seconds(3);
    analytics.EndEditor();
    // A second end without a new start must not report another duration.
    analytics.EndEditor();
    Settle();
    EXPECT_THAT(TakeHits(), ElementsAre("EditorSessionDuration=3"));
    Stop();
    // The exact length depends on how long loading took, so any value from 1 to 99 will do.
    EXPECT_THAT(TakeHits(), ElementsAre(testing::MatchesRegex("SessionDuration=[1-9][0-9]?"), "StoryMapsPlayed=1",
                                        "OnlineMapsPlayed=0", "EditorMapsStarted=1"));
    EXPECT_FALSE(Files::Exists(QueuePath()));

    Restart();
    Settle();
    EXPECT_THAT(TakeHits(), ElementsAre("GameStarted"));
    // The set holds the ids of both sessions, so a single element shows that the restart kept the
    // id.
    EXPECT_THAT(_clientIds, ElementsAre(testing::MatchesRegex("[0-9A-F]{8}[0-9a-f]{8}[0-9A-F]{8}")));
}

TEST_F(AnalyticsJourney, WhatCouldNotBeSentArrivesOnceAtTheNextStart) {
    for (std::atomic<bool>* trouble : {&_isDown, &_isSilent}) {
        *trouble = true;
        StartReporting();
        Stop();
        EXPECT_THAT(TakeHits(), IsEmpty());
        *trouble = false;
        Restart();
        Settle();
        const auto hits = TakeHits();
        // One is left from the session that could not send and one comes from the new session,
        // which has not yet ended and so adds no duration.
        EXPECT_THAT(hits, Contains("GameStarted").Times(2));
        EXPECT_THAT(hits, Contains(StartsWith("SessionDuration")).Times(1));
        EXPECT_FALSE(Files::Exists(QueuePath()));
        Stop();
        // Drops what the second session sent at its end, so the next round starts with none.
        TakeHits();
    }
}

TEST_F(AnalyticsJourney, TheQueueKeepsTheNewestHitsAndADamagedOneIsDropped) {
    // The second entry is not a hit, and because of it the valid first one is dropped as well.
    Put(QueuePath(), R"([{"type": "screen", "name": "Old"}, 7])");
    StartReporting();
    Settle();
    EXPECT_THAT(TakeHits(), ElementsAre("NewUser", "GameStarted"));

    _isDown = true;
    for (int i = 0; i < 300; ++i) QueloraAnalytics::AnalyticsClient->SendScreenHit(std::to_string(i));
    Settle();
    _isDown = false;
    // After a failure the client waits this long before it tries again.
    Seconds(AnalyticsClient::RETRY_SECONDS);
    Settle();
    const auto hits = TakeHits();
    ASSERT_EQ(hits.size(), AnalyticsClient::MAX_QUEUED_HITS);
    // The newest hit is still there, so the ones that had to give way were older.
    EXPECT_EQ(hits.back(), "299");
}

TEST_F(AnalyticsJourney, ErrorsAreForwardedWithoutRepeatsOrSecrets) {
    StartReporting("[translation]\naddress = 'http://127.0.0.1:1/'\nkey = 'open-sesame'\n");
    Settle();
    TakeHits();
    Log::Error("A");
    Log::Warning("Between");
    // A repeat is judged against the last error, and the warning between does not count. The same
    // text is forwarded again once another error has come.
    Log::Error("A");
    Log::Error("Refused open-sesame for {}", Application::DeviceUniqueIdentifier());
    Log::Error("A");
    // This byte is not valid UTF-8 and arrives as the replacement character.
    Log::Error("\xff");
    Settle();
    EXPECT_THAT(TakeErrors(), Contains("Refused *** for ***"));
    EXPECT_THAT(TakeHits(),
                ElementsAre("(Error)A:\n", "(Error)Refused *** for ***:\n", "(Error)A:\n", "(Error)\uFFFD:\n"));
}

TEST_F(AnalyticsJourney, AnErrorNamesFilesWithoutThePlayersHomeFolder) {
    StartReporting();
    Settle();
    TakeHits();
    // The data folder lies in the home folder, as it does by default.
    const std::string home = std::filesystem::path(DataPath()).parent_path();
    const char* variable = std::getenv("HOME");
    // Copied, because the pointer that getenv returns may no longer hold after setenv. An unset
    // variable is kept apart from an empty one.
    const std::optional<std::string> homeBefore = variable ? std::optional<std::string>(variable) : std::nullopt;
    // The slash at the end must not keep the folder from being recognised in paths that are
    // written without it.
    setenv("HOME", (home + "/").c_str(), 1);

    {
        const FailingStorage fullDisk(0);
        OptionsSaveLoad::SaveOptions();
    }
    // Each line is paired with what should arrive. Paths in the data folder become relative to it,
    // the home folder becomes a tilde, and a folder whose name merely begins like it stays as it
    // is.
    const std::pair<std::string, std::string> lines[] = {
        {DataPath("SaveFiles/Progress/Mill.dat") + " is damaged", "SaveFiles/Progress/Mill.dat is damaged"},
        {"cannot read " + home + "/.config/quelora/settings.toml", "cannot read ~/.config/quelora/settings.toml"},
        {"nothing in [" + home + "]", "nothing in [~]"},
        {"another's " + home + "2/x", "another's " + home + "2/x"},
    };
    for (const auto& [line, hit] : lines) Log::Error("{}", line);
    Settle();
    // Restored only after the hits are sent, so that the shortening sees the changed folder
    // throughout.
    homeBefore ? setenv("HOME", homeBefore->c_str(), 1) : unsetenv("HOME");
    TakeErrors();

    std::vector<testing::Matcher<std::string>> hits{MatchesRegex(
        "\\(Error\\)Failed to write to options file, msg: cannot [a-z]+ SaveFiles/Settings/[^ ]+: No space "
        "left on device:\n")};
    for (const auto& [line, hit] : lines) hits.push_back("(Error)" + hit + ":\n");
    EXPECT_THAT(TakeHits(), ElementsAreArray(hits));
}

TEST_F(AnalyticsJourney, WithoutASafeAddressNothingIsSentOrQueued) {
    // The first settings have no address. The second is plain HTTP to a host that only begins like
    // the local one, so it does not pass as loopback.
    for (const char* settings : {"", "[analytics]\naddress = 'http://localhost.invalid/'\ntracking_id = 'T-1'"}) {
        StartWithoutWaiting({.Settings = settings});
        Frames(1);
        EXPECT_FALSE(Http::IsBusy());
        Stop();
        EXPECT_FALSE(Files::Exists(QueuePath()));
    }
}

}  // namespace

}  // namespace quelora
