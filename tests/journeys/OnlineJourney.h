#pragma once

#include <condition_variable>
#include <map>
#include <mutex>

#include "journeys/MapJourney.h"
#include "map-service/LoopbackServer.h"
#include "map-service/MapService.h"
#include "online/DBManager.h"
#include "online/records/ServerConnectionData.h"

namespace quelora {

/// A journey with the stand-in map service on a free loopback port. A script can be made to answer otherwise. The
/// test fails if the game logs a secret.
class OnlineJourney : public MapJourney {
protected:
    using Scripts = ServerConnectionData;
    using Items = ServiceRequest::Items;

    /// Stands for the translation server where a script is asked for. It answers 404 until it is told otherwise.
    static constexpr auto TRANSLATE = "translate";

    struct Answer {
        /// `Trickles` sends the headers, and then a byte at each `Trickle`. `Lost` has the service act on the request
        /// and cuts its answer short, whatever `Body` says.
        enum class Manner { Whole, CutShort, Stalled, Endless, Trickles, Lost };

        std::string Body;
        int Status = 200;
        Manner How = Manner::Whole;
    };

    OnlineJourney();
    ~OnlineJourney() override;

    /// `launch`, with the service and the translation server added to its settings.
    Launch Online(Launch launch = {}) const;
    /// Starts the game online and signs in under that name, without the user-name window.
    void StartSignedIn(const std::string& username = "Robin", Launch launch = {});
    /// Starts the routine on the `GameManager` and runs the game until it has ended.
    void Run(Routine routine);
    /// Runs the game until no request is on its way and no probe can be waiting to send one.
    void WaitUntilSent();

    /// Five objects in a row, all to be found, with the hints "Hint 0" to "Hint 4".
    static SaveInfo FiveObjectives();
    /// Taps the objects of `FiveObjectives`.
    void FindAllFive();
    /// Puts a map on the service as somebody else, and gives its id.
    int Publish(const std::string& author, const std::string& name, const SaveInfo& map = FiveObjectives());
    /// The same for the player of the game, as if from another of their maps. They have signed in.
    int PublishAsThePlayer(const std::string& name, const SaveInfo& map);
    /// Uploads a map as somebody else, and leaves it waiting for its verification.
    int Upload(const std::string& author, const std::string& name, const SaveInfo& map = FiveObjectives());
    /// Somebody else tells the service about a map, with a script such as `Scripts::LikesUpdateFile`.
    void Tell(const std::string& player, const char* script, int mapId);
    /// What the service lists, oldest first.
    std::vector<DownloadedMapInfo> PublishedMaps();

    /// From now on connections are refused, or accepted again.
    void SetReachable(bool isReachable);
    void AnswerWith(const std::string& script, Answer answer);
    void AnswerNormally(const std::string& script);
    /// Lets a trickling answer send one more byte, and waits until the game can have read it.
    void Trickle();
    /// The items of each request that the script has received; for `TRANSLATE`, its body as the one item.
    std::vector<Items> Requests(const std::string& script) const;

private:
    std::string Ask(const char* script, Items items, const std::string& levelName = "");
    /// Registers the player if need be, and gives their id and device identifier.
    Items Account(const std::string& player);
    int UploadAs(const Items& account, const std::string& name, const SaveInfo& map);
    int PublishAs(const Items& account, const std::string& name, const SaveInfo& map);
    void Serve(const std::string& path, const std::string& body, httplib::Response& response);
    void Send(const Answer& answer, httplib::Response& response);
    void StopServer();

    Referable _logReader;
    TemporaryFolder _serviceFolder;
    std::unique_ptr<MapService> _service;
    std::string _address;
    int _port = LoopbackServer::ANY_PORT;

    mutable std::mutex _lock;
    std::map<std::string, Answer> _answers;
    std::map<std::string, std::vector<Items>> _requests;
    bool _isStopping = false;
    int _bytesLetThrough = 0, _bytesTrickled = 0;
    /// Told of a change to any of the three above.
    std::condition_variable _stopping;
    std::unique_ptr<LoopbackServer> _server;
};

}  // namespace quelora
