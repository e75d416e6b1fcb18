/*
 * Answers the game's requests over HTTP from a folder that holds a file of secrets and a database.
 * Opening makes whichever of the two is absent, then loads both. A request must have the right
 * path and a form that opens with the secrets before its items reach the store, so a form that
 * cannot be opened never touches the database. The same secrets are written into the game's
 * settings, which is how both sides come to share them.
 */
#include "map-service/MapService.h"

#include <fmt/core.h>
#include <httplib.h>
#include <toml++/toml.h>

#include "online/records/ServerConnectionData.h"
#include "platform/net/StringCrypto.h"
#include "platform/storage/Files.h"

namespace quelora {
namespace {

using Secrets = Settings::MapService;

constexpr int FORBIDDEN = 403, NOT_FOUND = 404, SERVER_ERROR = 500;
constexpr std::size_t SECRET_DIGITS = 2 * StringCrypto::IV_BYTES;

// Replaces the whole `service` table or adds one, and keeps all other settings. Text that is not
// TOML makes `parse` throw; empty text gives a result with the service alone.
std::string WithService(const std::string& validSettings, const std::string& server, const Secrets& secrets) {
    toml::table settings = toml::parse(validSettings);
    settings.insert_or_assign("service", toml::table{{"address", server + std::string(MapService::SCRIPT_FOLDER)},
                                                     {"token_one", secrets.TokenOne},
                                                     {"token_two", secrets.TokenTwo},
                                                     {"token_three", secrets.TokenThree},
                                                     {"pass_phrase", secrets.PassPhrase},
                                                     {"iv", secrets.Iv}});
    return (std::ostringstream() << settings << '\n').str();
}

Result<> MakeSecrets(const std::string& path) {
    Secrets secrets;
    for (auto* secret : {&secrets.TokenOne, &secrets.TokenTwo, &secrets.TokenThree, &secrets.PassPhrase, &secrets.Iv}) {
        auto digits = StringCrypto::RandomHex(SECRET_DIGITS);
        if (!digits) return Failure(digits.error());
        *secret = std::move(*digits);
    }
    // The address only fills its place in the table: `GameSettings` puts in the server it is
    // given.
    return Files::Write(path, WithService("", "http://localhost", secrets));
}

Result<Secrets> LoadSecrets(const std::string& path) {
    // Existing secrets are kept, because a game whose settings were written earlier still seals
    // its forms with them.
    const Result<> exists = Files::Exists(path) ? Result<>() : MakeSecrets(path);
    return exists.and_then([&] { return Settings::Load(path); }).and_then([&](Settings settings) -> Result<Secrets> {
        if (!settings.Service) return Failure(path + " holds no secrets");
        return std::move(*settings.Service);
    });
}

Result<MapStore> OpenStore(const std::string& path) {
    // It holds the players' device identifiers, and SQLite would create it for everybody to read.
    const Result<> exists = Files::Exists(path) ? Result<>() : Files::Write(path, "");
    return exists.and_then([&] { return MapStore::Open(path); });
}

std::string FormField(const std::string& body, const char* name) {
    httplib::Params fields;
    httplib::detail::parse_query_text(body, fields);
    const auto field = fields.find(name);
    return field == fields.end() ? "" : field->second;
}

}  // namespace

Result<std::unique_ptr<MapService>> MapService::Open(const std::string& folder) {
    auto secrets = LoadSecrets(folder + "/secrets.toml");
    if (!secrets) return Failure(secrets.error());
    return OpenStore(folder + "/maps.sqlite").map([&](MapStore store) {
        return std::unique_ptr<MapService>(new MapService(std::move(*secrets), std::move(store)));
    });
}

void MapService::Serve(const std::string& path, const std::string& body, httplib::Response& response) {
    if (!path.starts_with(SCRIPT_FOLDER)) {
        response.status = NOT_FOUND;
        return;
    }
    const std::string script = path.substr(SCRIPT_FOLDER.size());
    // The connection test is answered before any form is opened, with no content set.
    if (script == ServerConnectionData::OnlineConnectionTestCheck) return;

    auto items = OpenRequest(body);
    if (!items) {
        response.status = FORBIDDEN;
    } else if (auto reply = Answer(script, std::move(*items), FormField(body, ServiceRequest::LEVEL_NAME_FIELD))) {
        // A refusal by the store is also a reply, `1`, and goes out here; only a failure, such as
        // an SQLite error, becomes a 500.
        response.set_content(*reply, "text/plain; charset=utf-8");
    } else {
        fmt::print(stderr, "quelora-map-service: {}: {}\n", script, reply.error());
        response.status = SERVER_ERROR;
    }
}

Result<std::string> MapService::Answer(std::string_view script, MapStore::Items items, const std::string& levelName) {
    // Requests may come from several threads but share one connection, and one script can take
    // several statements, such as the player check before its own.
    const std::scoped_lock lock(_storeLock);
    return _store.Answer(script, std::move(items), levelName);
}

Result<MapStore::Items> MapService::OpenRequest(const std::string& body) const {
    return ServiceRequest::Open(_secrets, FormField(body, ServiceRequest::DATA_FIELD));
}

std::string MapService::GameSettings(const std::string& server, const std::string& validSettings) const {
    return WithService(validSettings, server, _secrets);
}

}  // namespace quelora
