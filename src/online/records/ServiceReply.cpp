/*
 * Turns the text replies of the map service into typed records, without keeping any state. Split
 * cuts a reply into elements, and the parsers then pass over the first and read the others by
 * fixed position. Names and translated texts are put on one line before they leave, as they were
 * written by other people. What does not parse becomes a Failure or is left out, except in a page
 * of maps, where an unreadable number counts as 0.
 */
#include "online/records/ServiceReply.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "maps/records/RecordEnvelope.h"
#include "platform/base/Base64.h"
#include "platform/base/ParseNumber.h"
#include "platform/text/Unicode.h"

namespace quelora::ServiceReply {
namespace {

using Record = std::span<const std::string>;

constexpr std::size_t SIGN_IN_ELEMENTS = 4;
constexpr std::size_t SUMMARY_ELEMENTS = 7;
constexpr std::size_t PAGE_RECORD_ELEMENTS = 11;
constexpr std::size_t PAGE_AUTHOR = 2;
constexpr std::size_t BASE64_GROUP = 4;
// The most that UTF-8 needs for one character.
constexpr std::size_t MAX_BYTES_PER_CHARACTER = 4;

/// An embedding, override or isolate would have a label draw what follows in another order than it is written.
bool IsDirectionControl(char32_t c) {
    return (c >= U'\u202A' && c <= U'\u202E') || (c >= U'\u2066' && c <= U'\u2069');
}

bool StaysOnTheLine(char32_t c) {
    // Turns away control characters, such as tab, line feed and U+0085, and the line and paragraph
    // separators U+2028 and U+2029. Letters beyond that range, such as U+00E9, pass.
    return c >= U' ' && (c < U'\x7F' || c > U'\x9F') && c != U'\u2028' && c != U'\u2029' && !IsDirectionControl(c);
}

std::string Name(std::string_view element) {
    // The cut in bytes comes first and limits the work on an overlong element; the second cut,
    // after the cleaning, sets the real length.
    return Unicode::Truncate(OneLine(element.substr(0, MAX_NAME_LENGTH * MAX_BYTES_PER_CHARACTER)), MAX_NAME_LENGTH);
}

std::vector<int> MapIds(std::string_view element) {
    std::vector<int> ids;
    for (const std::string& piece : Split(element, '-')) {
        // Pieces that are not numbers are skipped: "12-x-7" gives 12 and 7. As the dash separates,
        // no id can be negative.
        if (const auto id = ParseNumber(piece)) ids.push_back(*id);
    }
    return ids;
}

/// The seven elements by which a random map and the player's own maps are described.
std::optional<DownloadedMapInfo> Summary(Record record) {
    // The indexes are not checked here, so the caller must pass at least seven elements. One bad
    // number refuses the whole record.
    const auto id = ParseNumber(record[1]), likes = ParseNumber(record[3]), dislikes = ParseNumber(record[4]),
               played = ParseNumber(record[5]), cleared = ParseNumber(record[6]);
    if (!id || !likes || !dislikes || !played || !cleared) return std::nullopt;
    return DownloadedMapInfo{Name(record[0]), *id, Name(record[2]), *likes, *dislikes, *played, *cleared};
}

// Needs eleven elements. The author's id at index 2 moves the name and the counts one place
// further than in Summary.
DownloadedMapInfo PageEntry(Record record) {
    const auto number = [&](std::size_t index) { return ParseNumber(record[index]).value_or(0); };
    return {.LevelName = Name(record[0]),
            .MapId = number(1),
            .Username = Name(record[3]),
            .Likes = number(4),
            .Dislikes = number(5),
            .AmountPlayed = number(6),
            .AmountCleared = number(7),
            .CreationTime = number(8),
            .Played = record[9] == YES,
            .Completed = record[10] == YES};
}

}  // namespace

std::string OneLine(std::string_view text) {
    return Unicode::ReplaceUnless(text, StaysOnTheLine, U' ');
}

bool IsSuccess(std::string_view reply) {
    return reply.starts_with(YES);
}

std::string Code(std::string_view reply) {
    // Looks at the first character alone: "3abc" gives "3", while an empty reply or one that
    // starts with a letter gives NO_CODE.
    return std::string(ParseNumber(reply.substr(0, 1)) ? reply.substr(0, 1) : NO_CODE);
}

Elements Split(std::string_view reply, char separator) {
    Elements pieces;
    // An empty reply gives one empty piece, and "a-b-" split at the dash gives "a", "b" and an
    // empty one. Whatever follows once MAX_PIECES is reached is dropped.
    while (pieces.size() < MAX_PIECES) {
        const std::size_t end = reply.find(separator);
        pieces.emplace_back(reply.substr(0, end));
        if (end == reply.npos) break;
        reply.remove_prefix(end + 1);
    }
    return pieces;
}

Result<SignIn> ParseSignIn(const Elements& elements) {
    if (elements.size() < SIGN_IN_ELEMENTS) return Failure("the sign-in reply is cut short");
    const auto id = ParseNumber(elements[1]);
    if (!id) return Failure("the user id is not a number");
    return SignIn{*id, MapIds(elements[2]), MapIds(elements[3])};
}

Result<std::string> ParseUploadReference(const Elements& elements) {
    if (elements.size() < 2 || elements[1].empty()) return Failure("the upload has no reference");
    return elements[1];
}

std::string_view MapData(const Elements& elements) {
    // The view points into the given elements and must not outlive them.
    return elements.size() < 2 ? std::string_view() : elements[1];
}

Result<std::string> ParseMapData(const Elements& elements) {
    const std::string_view data = MapData(elements);
    // Padded Base64 comes in groups of four, so data cut off at ten characters is refused before
    // it is decoded.
    if (data.empty() || data.size() % BASE64_GROUP != 0) return Failure("the map data has the wrong length");
    auto bytes = Base64::Decode(data);
    if (!bytes) return Failure("the map data is not Base64");
    return std::move(*bytes);
}

Result<RandomMap> ParseRandomMap(const Elements& elements) {
    constexpr std::size_t SUMMARY_START = 2;
    // Element 1 is the map data and elements 2 to 8 are the summary, so nine are needed. The
    // summary is checked first, which spares decoding a map that could not be described.
    if (elements.size() < SUMMARY_START + SUMMARY_ELEMENTS) return Failure("the random map is cut short");
    const auto info = Summary(Record(elements).subspan(SUMMARY_START));
    if (!info) return Failure("a count of the random map is not a number");
    return ParseMapData(elements).and_then(RecordEnvelope::ReadStringStream).map([&](std::string json) {
        return RandomMap{std::move(json), *info};
    });
}

MapPage ParseMapPage(const Elements& elements) {
    if (elements.empty()) return {};
    MapPage page{.MayHaveNextPage = elements.back() == YES};
    Record rest = Record(elements).subspan(1);
    for (; rest.size() >= PAGE_RECORD_ELEMENTS; rest = rest.subspan(PAGE_RECORD_ELEMENTS)) {
        page.Maps.push_back(PageEntry(rest));
        // Added even when it is no number, so that AuthorIds and Maps keep matching by index.
        page.AuthorIds.push_back(ParseNumber(rest[PAGE_AUTHOR]));
    }
    // A whole reply leaves just the closing flag: of 24 elements, one is skipped, 22 make two
    // records and one is left. More than that means the reply broke off within a record, whose
    // name is kept.
    if (rest.size() > 1) page.IncompleteMap = Name(rest.front());
    return page;
}

std::vector<DownloadedMapInfo> ParsePlayerMaps(const Elements& elements) {
    std::vector<DownloadedMapInfo> maps;
    // Records start at 1, 8, 15 and so on. A refused one is left out without shifting those after
    // it, and a tail of fewer than seven elements is ignored.
    for (std::size_t i = 1; i + SUMMARY_ELEMENTS <= elements.size(); i += SUMMARY_ELEMENTS) {
        if (auto map = Summary(Record(elements).subspan(i))) maps.push_back(std::move(*map));
    }
    return maps;
}

std::vector<std::string> ParseTranslation(std::string_view serialized) {
    Elements texts = Split(serialized, TEXT_DIVIDER);
    // Cleaned after the split, so that the dividers are still there to cut at.
    for (std::string& text : texts) text = OneLine(text);
    return texts;
}

std::string SerializeTranslation(const std::vector<std::string>& texts) {
    std::string serialized;
    for (const std::string& text : texts) {
        // Compares addresses, not contents, so a later text that equals the first still gets its
        // divider.
        if (&text != &texts.front()) serialized += TEXT_DIVIDER;
        // A divider inside a text becomes a blank; otherwise the text would come back as two, and
        // those after it would go to the wrong hints.
        std::ranges::replace_copy(text, std::back_inserter(serialized), TEXT_DIVIDER, ' ');
    }
    return serialized;
}

}  // namespace quelora::ServiceReply
