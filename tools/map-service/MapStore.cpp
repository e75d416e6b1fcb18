#include "map-service/MapStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "maps/records/RecordEnvelope.h"
#include "maps/records/SaveInfo.h"
#include "online/records/ServerConnectionData.h"
#include "online/records/ServiceReply.h"
#include "platform/base/ParseNumber.h"
#include "platform/text/Unicode.h"

namespace quelora {
namespace {

using Rows = Database::Rows;
using Names = ServerConnectionData;
using ServiceReply::YES;

constexpr int MAX_PAGE_SIZE = 100;

// `folded` is a name as it is compared and searched. An id is never used twice, since players keep it in their files.
constexpr auto SCHEMA = R"(
    PRAGMA foreign_keys = ON;
    CREATE TABLE IF NOT EXISTS players (
        id INTEGER PRIMARY KEY AUTOINCREMENT, device TEXT NOT NULL UNIQUE, name TEXT NOT NULL, folded TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS maps (
        id INTEGER PRIMARY KEY AUTOINCREMENT, author INTEGER NOT NULL REFERENCES players, name TEXT NOT NULL,
        folded TEXT NOT NULL UNIQUE, verified INTEGER DEFAULT 0, created INTEGER DEFAULT (unixepoch()),
        data TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS visits (
        map INTEGER REFERENCES maps ON DELETE CASCADE, player INTEGER REFERENCES players,
        plays INTEGER DEFAULT 0, clears INTEGER DEFAULT 0, completed INTEGER DEFAULT 0, vote INTEGER DEFAULT 0,
        voted_in_play INTEGER, reported INTEGER DEFAULT 0, loaded INTEGER, PRIMARY KEY (map, player));
    CREATE TABLE IF NOT EXISTS translations (
        map INTEGER REFERENCES maps ON DELETE CASCADE, language TEXT, texts TEXT NOT NULL, PRIMARY KEY (map, language));
    CREATE TEMP VIEW published AS
        SELECT maps.id, author, maps.name, maps.folded, created, data,
               players.name AS author_name, players.folded AS author_folded,
               (SELECT count(*) FROM visits WHERE map = maps.id AND vote > 0) AS likes,
               (SELECT count(*) FROM visits WHERE map = maps.id AND vote < 0) AS dislikes,
               (SELECT ifnull(sum(plays), 0) FROM visits WHERE map = maps.id) AS all_plays,
               (SELECT ifnull(sum(clears), 0) FROM visits WHERE map = maps.id) AS all_clears
        FROM maps JOIN players ON players.id = author WHERE verified;
)";

const std::string SUMMARY = "name, id, author_name, likes, dislikes, all_plays, all_clears";
/// The published maps, each with what the player ?1 has done on it.
const std::string FROM_VISITED = " FROM published LEFT JOIN visits ON map = id AND player = ?1 ";

/// By the map browser's numbers. Downloads and favourites are the player's own business, so there all maps are sent.
constexpr std::array FILTERS{"true", "true", "true", "plays > 0", "ifnull(plays, 0) = 0", "completed"};
constexpr std::array ORDERS{
    "1.0 * likes / max(1, likes + dislikes) DESC, likes DESC", "all_plays DESC", "all_clears DESC",
    "1.0 * all_clears / max(1, all_clears + all_plays) DESC",  "id DESC",        "id"};

const char* Choose(const auto& choices, const std::string& number) {
    const std::size_t index = ParseNumber<std::size_t>(number).value_or(0);
    return choices[index < choices.size() ? index : 0];
}

/// Changes what the player ?2 has done on the map ?1: `first` is the row of a first visit.
std::string Visit(std::string_view columns, std::string_view first, std::string_view change) {
    return fmt::format(
        "INSERT INTO visits (map, player, {}) SELECT id, ?2, {} FROM published WHERE id = ?1 "
        "ON CONFLICT DO UPDATE SET {} RETURNING ''",
        columns, first, change);
}

std::string Flag(std::string_view column, int value) {
    return Visit(column, std::to_string(value), fmt::format("{} = {}", column, value));
}

std::string Count(std::string_view column) {
    return Visit(column, "1", fmt::format("{0} = {0} + 1", column));
}

/// The voting window sends every press, so the same vote twice after one play takes it back.
std::string Vote(int vote) {
    return Visit("vote, voted_in_play", fmt::format("{}, 0", vote),
                 fmt::format("vote = iif(vote = {0} AND voted_in_play = plays, 0, {0}), voted_in_play = plays", vote));
}

std::string Success(const Rows& rows) {
    std::string reply = YES;
    for (const Database::Row& row : rows) {
        for (const std::string& value : row) reply.append(1, ServiceReply::SEPARATOR).append(value);
    }
    return reply;
}

/// A tab in a name would shift the elements of every list that shows it.
bool IsFitForReplies(const std::string& name) {
    return !name.empty() && Unicode::Utf16Length(name) <= ServiceReply::MAX_NAME_LENGTH &&
           std::ranges::none_of(name, [](unsigned char c) { return c < ' '; });
}

}  // namespace

struct MapStore::Script {
    static constexpr int ANYBODY = -1;

    std::string_view Name;
    std::size_t ItemCount;
    /// The index of the player's id, which their device identifier follows.
    int PlayerAt;
    /// Either a statement for `Query`, or a method.
    std::string Statement;
    Reply (MapStore::*Method)(const Items&) = nullptr;
};

const MapStore::Script* MapStore::FindScript(std::string_view name) {
    static const std::vector<Script> scripts{
        {Names::GetRegisteredPlayer, 3, Script::ANYBODY, {}, &MapStore::SignIn},
        {Names::RegisterPlayer, 3, Script::ANYBODY, {}, &MapStore::Register},
        {Names::LevelExistCheck, 3, 1, {}, &MapStore::CheckName},
        {Names::SaveFileScriptName, 3, 1, {}, &MapStore::Upload},
        {Names::VerificationScriptFileName, 3, 1,
         "UPDATE maps SET verified = 1 WHERE id = ?1 AND author = ?2 RETURNING ''"},
        {Names::RemovePlayerMadeMap, 3, 1, "DELETE FROM maps WHERE id = ?1 AND author = ?2 RETURNING ''"},
        {Names::CollectAllOnlineMaps, 9, 0, {}, &MapStore::ListPage},
        {Names::CollectAllOnlinePlayerMaps, 2, 0, {}, &MapStore::ListOwn},
        {Names::LoadFileScriptName, 3, 1, "SELECT data FROM published WHERE id = ?1"},
        {Names::RandomRemoteLoadFileScriptName, 2, 0,
         "SELECT data, " + SUMMARY + FROM_VISITED + "ORDER BY ifnull(plays, 0) > 0, author = ?1, random() LIMIT 1"},
        {Names::ReportMapForViolation, 3, 1, Flag("reported", 1)},
        {Names::UnableToLoadMap, 3, 1, Flag("loaded", 0)},
        {Names::AbleToLoadMap, 3, 1, Flag("loaded", 1)},
        {Names::HasCompletedMapFile, 3, 1, Flag("completed", 1)},
        {Names::LikesUpdateFile, 3, 1, Vote(1)},
        {Names::DislikesUpdateFile, 3, 1, Vote(-1)},
        {Names::ClearedAmountUpdateFile, 3, 1, Count("clears")},
        {Names::PlayedAmountUpdateFile, 3, 1, Count("plays")},
        {Names::RequestTranslation, 2, Script::ANYBODY, {}, &MapStore::FetchTranslation},
        {Names::CacheTranslation, 3, Script::ANYBODY,
         "INSERT OR IGNORE INTO translations SELECT id, ?2, ?3 FROM published WHERE id = ?1 RETURNING ''"},
    };
    const auto script = std::ranges::find(scripts, name, &Script::Name);
    return script == scripts.end() ? nullptr : &*script;
}

Result<MapStore> MapStore::Open(const std::string& path) {
    return Database::Open(path, SCHEMA).map([](Database database) { return MapStore(std::move(database)); });
}

Result<std::string> MapStore::Answer(std::string_view name, Items items, const std::string& levelName) {
    const Script* script = FindScript(name);
    if (!script || items.size() != script->ItemCount) return REFUSED;
    if (script->PlayerAt != Script::ANYBODY) {
        const auto player = items.begin() + script->PlayerAt;
        auto known = Query("SELECT '' FROM players WHERE id = ?1 AND device = ?2", {player[0], player[1]});
        if (!known || *known == REFUSED) return known;
    }
    items.push_back(levelName);
    return script->Method ? (this->*script->Method)(items) : Query(script->Statement, items);
}

MapStore::Reply MapStore::Query(const std::string& statement, const Items& items) {
    return _database.Run(statement, items).map([](const Rows& rows) { return rows.empty() ? REFUSED : Success(rows); });
}

MapStore::Reply MapStore::SignIn(const Items& items) {
    return Query(
        "SELECT id, (SELECT group_concat(map, '-') FROM visits WHERE player = id AND completed), "
        "(SELECT group_concat(map, '-') FROM visits WHERE player = id AND plays > 0) FROM players WHERE device = ?2",
        items);
}

MapStore::Reply MapStore::Register(const Items& items) {
    const std::string &device = items[1], &name = items[2];
    if (device.empty() || !IsFitForReplies(name)) return REFUSED;
    // A name is one player's, in whatever case or width: the game knows one's own maps by it. A device that is
    // registered already under that name succeeds again, as after a sign-in whose answer was lost on the way.
    return Query(
        "INSERT INTO players (device, name, folded) SELECT ?1, ?2, ?3 "
        "WHERE NOT EXISTS (SELECT * FROM players WHERE folded = ?3 AND device != ?1) "
        "ON CONFLICT (device) DO UPDATE SET name = name WHERE name = excluded.name RETURNING ''",
        {device, name, Unicode::Fold(name)});
}

MapStore::Reply MapStore::CheckName(const Items& items) {
    return Query("SELECT '' WHERE NOT EXISTS (SELECT * FROM published WHERE folded = ?1)", {Unicode::Fold(items[0])});
}

MapStore::Reply MapStore::Upload(const Items& items) {
    const std::string &data = items[0], &author = items[1], &name = items.back();
    if (!IsFitForReplies(name) || data.find(ServiceReply::SEPARATOR) != data.npos) return REFUSED;
    if (!RecordEnvelope::Decode<SaveInfo>(data)) return REFUSED;
    // A name waiting for its verification is held for its author, who may upload again under it when the
    // verification was lost. The only row that can be replaced is that author's own upload.
    return Query(
        "INSERT OR REPLACE INTO maps (author, name, folded, data) SELECT ?1, ?2, ?3, ?4 "
        "WHERE NOT EXISTS (SELECT * FROM maps WHERE folded = ?3 AND (verified OR author != ?1)) RETURNING id",
        {author, name, Unicode::Fold(name), data});
}

MapStore::Reply MapStore::ListPage(const Items& items) {
    enum Item { Player, Device, Console, Filter, SearchPlayer, SearchMap, Amount, Page, Order };
    const auto size = static_cast<std::size_t>(std::clamp(ParseNumber(items[Amount]).value_or(0), 1, MAX_PAGE_SIZE));
    const std::size_t first = ParseNumber<unsigned>(items[Page]).value_or(0) * size;

    const std::string statement = fmt::format(
        "SELECT name, id, author, author_name, likes, dislikes, all_plays, all_clears, created, "
        "iif(plays > 0, 0, 1), iif(completed, 0, 1) {} WHERE {} AND instr(author_folded, ?2) AND instr(folded, ?3) "
        "ORDER BY {}, id DESC LIMIT ?4 OFFSET ?5",
        FROM_VISITED, Choose(FILTERS, items[Filter]), Choose(ORDERS, items[Order]));
    // One more than fits tells whether a page follows.
    const Items parameters{items[Player], Unicode::Fold(items[SearchPlayer]), Unicode::Fold(items[SearchMap]),
                           std::to_string(size + 1), std::to_string(first)};
    return _database.Run(statement, parameters).map([size](Rows rows) {
        const bool hasNextPage = rows.size() > size;
        if (hasNextPage) rows.pop_back();
        rows.push_back({hasNextPage ? YES : REFUSED});
        return Success(rows);
    });
}

MapStore::Reply MapStore::ListOwn(const Items& items) {
    return _database.Run("SELECT " + SUMMARY + " FROM published WHERE author = ?1 ORDER BY id", items).map(Success);
}

MapStore::Reply MapStore::FetchTranslation(const Items& items) {
    return _database.Run("SELECT texts FROM translations WHERE map = ?1 AND language = ?2", items)
        .map([](const Rows& rows) { return YES + (rows.empty() ? "" : rows[0][0]); });
}

}  // namespace quelora
