#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "map-service/MapStore.h"
#include "platform/storage/Settings.h"

namespace httplib {
struct Response;
}

namespace quelora {

/// The stand-in for the map service: it checks a request's tokens and hands its items to the store. Any thread may use
/// it.
class MapService {
public:
    static constexpr std::string_view SCRIPT_FOLDER = "/QueloraPHPFiles/";

    /// Everything is kept in `folder`, for the owner alone. The secrets are made at random the first time.
    static Result<std::unique_ptr<MapService>> Open(const std::string& folder);

    /// A `LoopbackServer::Handler`.
    void Serve(const std::string& path, const std::string& body, httplib::Response& response);
    Result<std::string> Answer(std::string_view script, MapStore::Items items, const std::string& levelName = "");

    /// The items of a posted form, if it was sealed with this service's secrets.
    Result<MapStore::Items> OpenRequest(const std::string& body) const;
    /// The text of a game's settings, with this service at `server` as their map service.
    std::string GameSettings(const std::string& server, const std::string& validSettings = "") const;

private:
    MapService(Settings::MapService secrets, MapStore store) : _secrets(std::move(secrets)), _store(std::move(store)) {}

    const Settings::MapService _secrets;
    std::mutex _storeLock;
    MapStore _store;
};

}  // namespace quelora
