#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/records/DownloadedMapInfo.h"
#include "platform/base/Result.h"

/// Reads what the map service answers: elements between tabs, of which the first is the status. None of it is trusted.
/// Names come out as valid UTF-8 on one line and of bounded length, and no reason for a failure quotes the reply.
namespace quelora::ServiceReply {

using Elements = std::vector<std::string>;

inline constexpr char SEPARATOR = '\t';
/// The status of a success, and the service's word for "true".
inline constexpr const char* YES = "0";
inline constexpr const char* NO_CODE = "?";
/// Between the texts of a cached translation.
inline constexpr char TEXT_DIVIDER = '\x01';
/// In UTF-16 code units. Well above what the windows accept, and short enough for a file name.
inline constexpr std::size_t MAX_NAME_LENGTH = 60;
/// What a text holds beyond so many pieces is dropped.
inline constexpr std::size_t MAX_PIECES = 50'000;

struct SignIn {
    int RemoteId = 0;
    std::vector<int> CompletedMaps, PlayedMaps;
};

struct RandomMap {
    /// The JSON text of the map's record.
    std::string Json;
    DownloadedMapInfo Info;
};

struct MapPage {
    std::vector<DownloadedMapInfo> Maps;
    /// The user id of each map's author, in the order of `Maps`, where the record gives one.
    std::vector<std::optional<int>> AuthorIds;
    bool MayHaveNextPage = false;
    /// The name in a last record that was cut short and is left out.
    std::optional<std::string> IncompleteMap;
};

/// Valid UTF-8 on one line, drawn in the order in which it is written: a control character, a line or paragraph
/// separator, or a control of the writing direction becomes a space. A text from the service is shown only so, since
/// a label shows what it is given.
std::string OneLine(std::string_view text);

bool IsSuccess(std::string_view reply);
/// The digit that a reply begins with, or `NO_CODE`. This alone is fit for the log: the rest may repeat what was sent.
std::string Code(std::string_view reply);
/// Keeps empty pieces.
Elements Split(std::string_view reply, char separator = SEPARATOR);

Result<SignIn> ParseSignIn(const Elements& elements);
/// What the verification of an upload has to send back.
Result<std::string> ParseUploadReference(const Elements& elements);
/// The map's envelope text as it was sent; empty when it is missing.
std::string_view MapData(const Elements& elements);
/// The bytes of `MapData`.
Result<std::string> ParseMapData(const Elements& elements);
Result<RandomMap> ParseRandomMap(const Elements& elements);
/// A number that is none reads as 0.
MapPage ParseMapPage(const Elements& elements);
/// Leaves out a record that is cut short or has a number that is none.
std::vector<DownloadedMapInfo> ParsePlayerMaps(const Elements& elements);

/// The texts of a cached translation, each on one line. Empty ones keep their place.
std::vector<std::string> ParseTranslation(std::string_view serialized);
std::string SerializeTranslation(const std::vector<std::string>& texts);

}  // namespace quelora::ServiceReply
