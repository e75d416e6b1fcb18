#pragma once

#include <string>
#include <string_view>

#include "map-service/Database.h"
#include "online/records/ServiceRequest.h"

namespace quelora {

/// The players, maps, votes and translations of the stand-in, and what each script does with them.
class MapStore {
public:
    using Items = ServiceRequest::Items;

    static constexpr const char* REFUSED = "1";

    static Result<MapStore> Open(const std::string& path);

    /// The script's reply, or why there is none. `levelName` is the upload's form field.
    Result<std::string> Answer(std::string_view script, Items items, const std::string& levelName);

private:
    using Reply = Result<std::string>;
    struct Script;

    explicit MapStore(Database database) : _database(std::move(database)) {}
    static const Script* FindScript(std::string_view name);

    /// A success that holds the rows; a refusal when there is none.
    Reply Query(const std::string& statement, const Items& items);
    Reply SignIn(const Items& items);
    Reply Register(const Items& items);
    Reply CheckName(const Items& items);
    Reply Upload(const Items& items);
    Reply ListPage(const Items& items);
    Reply ListOwn(const Items& items);
    Reply FetchTranslation(const Items& items);

    Database _database;
};

}  // namespace quelora
