/*
 * Runs the game against a map service inside the test's own process and lets a test decide what
 * that service answers. Requests from the game reach `Serve` on a server thread, are recorded
 * under their script's name, and go on to the service unless the test has set an `Answer`. The
 * test and the server share the records, the answers and the trickle counters under `_lock`, and
 * `_stopping` wakes answers that are held back. `Ask` and the helpers built on it call the service
 * directly, so their requests are not recorded and set answers do not touch them.
 */
#include "journeys/OnlineJourney.h"

#include <httplib.h>

#include "platform/base/Log.h"
#include "platform/base/ParseNumber.h"

namespace quelora {
namespace {

constexpr auto TRANSLATION_KEY = "translation-key";
constexpr int STANDING = 9;
constexpr double LONGER_THAN_A_PROBE = 2.5;
constexpr std::size_t MEGABYTE = std::size_t{1} << 20;

void ExpectNoSecret(const LogMessage& message) {
    const auto& service = Settings::Current().Service;
    if (!service) return;
    // Until the player has an identifier, the last place falls back to `Iv`, which the settings
    // already provide.
    for (const std::string& secret : {service->TokenOne, service->TokenTwo, service->TokenThree, service->PassPhrase,
                                      std::string(TRANSLATION_KEY), DBManager::UniqueID.value_or(service->Iv)}) {
        EXPECT_THAT(message.Text, testing::Not(testing::HasSubstr(secret))) << "A secret was logged";
    }
}

}  // namespace

OnlineJourney::OnlineJourney() : _service(MapService::Open(_serviceFolder.Path()).value()) {
    Log::MessageLogged().Subscribe(&_logReader, ExpectNoSecret);
    SetReachable(true);
    _address = _server->Address();
    // The first start takes any free port. Keeping it lets a later `SetReachable(true)` come back
    // at the address the game already has in its settings.
    _port = _server->Port();
}

OnlineJourney::~OnlineJourney() {
    // Answers may still be held back on the server's threads. They must be released before the
    // members they use are destroyed.
    StopServer();
}

Launch OnlineJourney::Online(Launch launch) const {
    // Translations go to the same server, where they arrive as one more script. The text begins
    // with a line break so that it cannot run into the last line of the test's own settings.
    const std::string translation =
        fmt::format("\n[translation]\naddress = '{}/'\nkey = '{}'", _address, TRANSLATION_KEY);
    launch.Settings = _service->GameSettings(_address, launch.Settings + translation);
    return launch;
}

void OnlineJourney::StartSignedIn(const std::string& username, Launch launch) {
    Start(Online(std::move(launch)));
    Run(GameManager::Instance->SignInPlayedWithoutLogin(username));
    WaitUntilLoaded();
}

void OnlineJourney::Run(Routine routine) {
    const RoutineHandle started = GameManager::Instance->StartRoutine(std::move(routine));
    RunUntil("the routine to end", [&] { return !started.IsRunning(); });
}

void OnlineJourney::WaitUntilSent() {
    int quietFrames = 0;
    RunUntil("every request to be sent", [&] {
        // One busy frame starts the count again, so the quiet has to last more than 2.5 seconds
        // without a break. A single idle frame proves little, as a waiting probe may still send a
        // request.
        quietFrames = Http::IsBusy() ? 0 : quietFrames + 1;
        return quietFrames * Driver::FRAME_SECONDS > LONGER_THAN_A_PROBE;
    });
}

SaveInfo OnlineJourney::FiveObjectives() {
    SaveInfo map;
    for (int i = 0; i < 5; ++i) {
        // The objects stand 1.5 apart around the middle, at x = -3, -1.5, 0, 1.5 and 3.
        const SaveObjectSpecificData object{.ObjectName = std::to_string(i),
                                            .IsObjective = true,
                                            .TooltipInfo = fmt::format("Hint {}", i),
                                            .Location = {1.5f * static_cast<float>(i - 2), 0},
                                            .DepthLayer = STANDING};
        map.ObjectsSavingList.push_back({KEY + i, {object}});
    }
    return map;
}

void OnlineJourney::FindAllFive() {
    for (std::size_t i = 0; i < PlacedObjects().size(); ++i) Tap(Placed(i));
}

std::string OnlineJourney::Ask(const char* script, Items items, const std::string& levelName) {
    return _service->Answer(script, std::move(items), levelName).value();
}

OnlineJourney::Items OnlineJourney::Account(const std::string& player) {
    // The device is derived from the name, so asking for the same player again leads to the same
    // account. That is also why the reply to the registration is not looked at.
    const std::string device = "device of " + player;
    Ask(Scripts::RegisterPlayer, {"5", device, player});
    return {ServiceReply::Split(Ask(Scripts::GetRegisteredPlayer, {"5", device, player})).at(1), device};
}

int OnlineJourney::Publish(const std::string& author, const std::string& name, const SaveInfo& map) {
    return PublishAs(Account(author), name, map);
}

int OnlineJourney::PublishAsThePlayer(const std::string& name, const SaveInfo& map) {
    // `value` throws if the player has no identifier yet, so the game must have signed in before.
    return PublishAs({std::to_string(DBManager::RemoteId), DBManager::UniqueID.value()}, name, map);
}

int OnlineJourney::Upload(const std::string& author, const std::string& name, const SaveInfo& map) {
    return UploadAs(Account(author), name, map);
}

int OnlineJourney::UploadAs(const Items& account, const std::string& name, const SaveInfo& map) {
    const std::string reply =
        Ask(Scripts::SaveFileScriptName, {RecordEnvelope::Encode(map), account[0], account[1]}, name);
    return ParseNumber(ServiceReply::Split(reply).at(1)).value();
}

int OnlineJourney::PublishAs(const Items& account, const std::string& name, const SaveInfo& map) {
    // Publishing takes two steps by the same account: the upload gives the id, and the
    // verification then refers to it.
    const int id = UploadAs(account, name, map);
    EXPECT_TRUE(ServiceReply::IsSuccess(
        Ask(Scripts::VerificationScriptFileName, {std::to_string(id), account[0], account[1]})));
    return id;
}

void OnlineJourney::Tell(const std::string& player, const char* script, int mapId) {
    const Items account = Account(player);
    EXPECT_TRUE(ServiceReply::IsSuccess(Ask(script, {std::to_string(mapId), account[0], account[1]}))) << script;
}

std::vector<DownloadedMapInfo> OnlineJourney::PublishedMaps() {
    const Items account = Account("Onlooker");
    const std::string reply =
        Ask(Scripts::CollectAllOnlineMaps, {account[0], account[1], "5", "0", "", "", "100", "0", "5"});
    return ServiceReply::ParseMapPage(ServiceReply::Split(reply)).Maps;
}

void OnlineJourney::SetReachable(bool isReachable) {
    // Stopping first also makes a second call with true harmless: it replaces the running server.
    StopServer();
    if (!isReachable) return;
    // Must be cleared before the server starts, or stalled and trickling answers would end at
    // once.
    _isStopping = false;
    _server = LoopbackServer::Start(std::bind_front(&OnlineJourney::Serve, this), _port).value();
}

void OnlineJourney::StopServer() {
    {
        const std::scoped_lock lock(_lock);
        _isStopping = true;
    }
    // The flag is set under the lock, so no waiting answer can miss it. The lock is given up again
    // before the server goes, because a woken answer needs it to finish.
    _stopping.notify_all();
    _server.reset();
}

void OnlineJourney::AnswerWith(const std::string& script, Answer answer) {
    const std::scoped_lock lock(_lock);
    // Holds for requests that arrive from now on; one that is already being answered works with
    // its own copy.
    _answers[script] = std::move(answer);
}

void OnlineJourney::AnswerNormally(const std::string& script) {
    const std::scoped_lock lock(_lock);
    _answers.erase(script);
}

void OnlineJourney::Trickle() {
    // Both counters only grow. The first call raises the allowance to 1, which lets the server
    // send while 0 bytes have gone out, and the wait ends when the count of sent bytes reaches 1
    // too.
    const int letThrough = [this] {
        const std::scoped_lock lock(_lock);
        return ++_bytesLetThrough;
    }();
    _stopping.notify_all();
    RunUntil("a byte to trickle", [&] {
        const std::scoped_lock lock(_lock);
        return _bytesTrickled >= letThrough;
    });
    // A frame's wait is plenty for one byte on loopback.
    Frames(1);
}

std::vector<OnlineJourney::Items> OnlineJourney::Requests(const std::string& script) const {
    const std::scoped_lock lock(_lock);
    return _requests.contains(script) ? _requests.at(script) : std::vector<Items>();
}

void OnlineJourney::Serve(const std::string& path, const std::string& body, httplib::Response& response) {
    // Keeps what follows the last slash. Without a slash, `rfind` gives `npos`, adding 1 wraps to
    // 0, and the whole path is the name.
    const std::string script = path.substr(path.rfind('/') + 1);
    std::unique_lock lock(_lock);
    // A body that does not open as a service request, such as the JSON for the translator, is kept
    // whole as the one item. Recording comes before answering, so a test can wait for a request
    // whose answer is stalled.
    _requests[script].push_back(_service->OpenRequest(body).value_or(Items{body}));
    if (!_answers.contains(script)) return _service->Serve(path, body, response);

    // A copy, because the wait below gives up the lock and the test may replace or erase the entry
    // meanwhile.
    const Answer answer = _answers.at(script);
    if (answer.How == Answer::Manner::Stalled) _stopping.wait(lock, [this] { return _isStopping; });
    if (answer.How == Answer::Manner::Lost) {
        // The service really acts on the request, so its records change although the game never
        // gets the full answer. The body is moved out of the response and sent again as one that
        // is cut short.
        _service->Serve(path, body, response);
        const Answer cut{std::exchange(response.body, {}), response.status, Answer::Manner::CutShort};
        return Send(cut, response);
    }
    Send(answer, response);
}

void OnlineJourney::Send(const Answer& answer, httplib::Response& response) {
    response.status = answer.Status;
    if (answer.How == Answer::Manner::CutShort) {
        // Announces one byte more than it sends and then breaks off, so the client can tell that
        // the answer is incomplete. `answer` is captured by value because the provider runs after
        // `Serve` has returned.
        response.set_content_provider(answer.Body.size() + 1, "text/plain",
                                      [answer](auto, auto, httplib::DataSink& sink) {
                                          sink.write(answer.Body.data(), answer.Body.size());
                                          return false;
                                      });
    } else if (answer.How == Answer::Manner::Trickles) {
        response.set_chunked_content_provider("text/plain", [this](auto, httplib::DataSink& sink) {
            // This runs once for each byte, after `Serve` has let go of the lock, so it takes the
            // lock itself.
            std::unique_lock lock(_lock);
            _stopping.wait(lock, [this] { return _isStopping || _bytesLetThrough > _bytesTrickled; });
            if (_isStopping) return false;
            // The lock is not held while writing, so a slow connection cannot block the test. The
            // byte is counted only afterwards, as `Trickle` waits for one that has been sent.
            lock.unlock();
            const bool isSent = sink.write("0", 1);
            lock.lock();
            ++_bytesTrickled;
            return isSent;
        });
    } else if (answer.How == Answer::Manner::Endless) {
        response.set_chunked_content_provider("application/octet-stream", [](auto, httplib::DataSink& sink) {
            // There is no end marker: the answer goes on until writing fails, as when the client
            // hangs up.
            return sink.write(std::string(MEGABYTE, '0').data(), MEGABYTE);
        });
    } else {
        response.set_content(answer.Body, "text/plain");
    }
}

}  // namespace quelora
