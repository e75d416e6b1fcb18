/*
 * Checks the text exchanged with the map service. A request is sealed from a list of items and
 * opened again, with the output of the openssl command as the reference. Replies are split into
 * elements, which the parsers read as fixed-length records after a leading element. The parsers
 * differ in strictness: a page reads a bad count as zero, a player's own maps drop the broken
 * record, and a random map is refused altogether.
 */
#include <gmock/gmock.h>

#include "maps/records/RecordEnvelope.h"
#include "online/records/ServiceReply.h"
#include "online/records/ServiceRequest.h"

namespace quelora {
namespace {

using namespace testing;
using namespace ServiceReply;

// The words, the phrase and the hex digits must match the command below, or MADE_BY_OPENSSL no
// longer fits. The digits mix lower and upper case, so both must be read.
const Settings::MapService SERVICE{"", "one", "two", "three", "correct horse", "000102030405060708090a0b0c0d0eFF"};

// printf %s '{one}{two}{three}{Zoë 地図}{}{ab}{3}' | openssl enc -aes-256-cbc -base64 -A
//     -K "$(printf %s 'correct horse' | openssl dgst -sha256 -r | cut -c1-64)" -iv 000102030405060708090a0b0c0d0eFF
constexpr auto MADE_BY_OPENSSL = "B7pi8n9rPuAXeg1mqwrdR1ZPRfGiogAiyYPedoWcxyRHroS3xHtVYmvJytBBxLCR";

/// The tests write a tab as '|'.
Elements Reply(const std::string& text) {
    return Split(text, '|');
}

TEST(ServiceRequest, IsWhatTheOpensslCommandMakesOfItsItemsWithoutTheirBraces) {
    // Braces mark where an item begins and ends, so those inside an item are dropped: "a}{b" is
    // sealed as {ab} and opens as "ab". The empty item is kept as {}. Opening returns the items
    // without the three words of SERVICE that were sealed ahead of them.
    EXPECT_EQ(ServiceRequest::Seal(SERVICE, {"Zoë 地図", "", "a}{b"}).value(), MADE_BY_OPENSSL);
    EXPECT_THAT(ServiceRequest::Open(SERVICE, MADE_BY_OPENSSL).value(), ElementsAre("Zoë 地図", "", "ab"));
}

TEST(ServiceReply, APageKeepsItsWholeRecordsAndReadsANumberThatIsNoneAsZero) {
    // A page record has eleven elements, and its third, "x", does not show in the result. Ford's
    // "many" and its empty element are the numbers that are none, and both become 0.
    const std::string records = "0|Mill|7|x|Robin|3|1|9|2|1700|0|1|Ford|8|x|Marian|many||1|1|5|1|0";
    const MapPage page = ParseMapPage(Reply(records + "|0"));
    EXPECT_THAT(page.Maps, ElementsAre(DownloadedMapInfo{"Mill", 7, "Robin", 3, 1, 9, 2, 1700, true, false},
                                       DownloadedMapInfo{"Ford", 8, "Marian", 0, 0, 1, 1, 5, false, true}));
    EXPECT_TRUE(page.MayHaveNextPage);
    EXPECT_FALSE(page.IncompleteMap);

    // Moat has three of its eleven elements. It is left out but named in IncompleteMap, and a
    // reply cut short like this promises no next page.
    const MapPage cut = ParseMapPage(Reply(records + "|Moat|9|x"));
    EXPECT_EQ(cut.Maps, page.Maps);
    EXPECT_FALSE(cut.MayHaveNextPage);
    EXPECT_EQ(cut.IncompleteMap, "Moat");
    EXPECT_THAT(ParseMapPage({}).Maps, IsEmpty());
}

TEST(ServiceReply, OwnMapsLeaveOutWhatIsBrokenAndKeepTheRest) {
    // These records have seven elements. Moat is dropped because "nine" is no id, yet its seven
    // elements are still passed over, so Mill is read from the right place. Ford ends too early
    // and is dropped.
    EXPECT_THAT(ParsePlayerMaps(Reply("0|Moat|nine|Robin|0|0|0|0|Mill|7|Robin|3|1|9|2|Ford|8")),
                ElementsAre(DownloadedMapInfo{"Mill", 7, "Robin", 3, 1, 9, 2}));
}

TEST(ServiceReply, NamesComeOutValidOnOneLineAndBounded) {
    // The elements are given directly, without Reply. The stray byte 0xFF becomes the replacement
    // character U+FFFD and the line break becomes a space.
    const auto maps = ParsePlayerMaps({"0", "a\xFF\nb", "1", std::string(5000, 'x'), "0", "0", "0", "0"});
    ASSERT_THAT(maps, SizeIs(1));
    EXPECT_EQ(maps[0].LevelName, "a\uFFFD b");
    EXPECT_EQ(maps[0].Username, std::string(MAX_NAME_LENGTH, 'x'));
    // That many tabs would make 10 * MAX_PIECES + 1 empty pieces; splitting stops at the limit.
    EXPECT_THAT(Split(std::string(10 * MAX_PIECES, '\t')), SizeIs(MAX_PIECES));
}

TEST(ServiceReply, TextIsShownInTheOrderItIsWrittenAndKeepsEveryLetter) {
    const struct {
        std::string Text, Shown;
    } cases[] = {
        {"\u202Eesrever si siht", " esrever si siht"},
        {"a\u202Ab\u202Bc\u202Cd\u202De", "a b c d e"},
        {"a\u2066b\u2067c\u2068d\u2069e", "a b c d e"},
        // The neighbours of the controls, and the marks that only settle where a digit or a space belongs, stay.
        {"a\u2029b\u202Fc\u2065d\u206Ae\u200Ff\u200Eg", "a b\u202Fc\u2065d\u206Ae\u200Ff\u200Eg"},
        {"خريطة القرية ٣", "خريطة القرية ٣"},
        {"\u05DE\u05E4\u05EA \u05D4\u05DB\u05E4\u05E8\u200F 12",
         "\u05DE\u05E4\u05EA \u05D4\u05DB\u05E4\u05E8\u200F 12"},
        {"村の地図 カモ", "村の地図 カモ"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(OneLine(text), shown) << text;
        const auto maps = ParsePlayerMaps({"0", text, "1", text, "0", "0", "0", "0"});
        ASSERT_THAT(maps, SizeIs(1));
        EXPECT_EQ(maps[0].LevelName, shown);
        EXPECT_EQ(maps[0].Username, shown);
        const MapPage page = ParseMapPage({"0", text, "1", "2", text, "0", "0", "0", "0", "0", "0", "0", "1"});
        ASSERT_THAT(page.Maps, SizeIs(1));
        EXPECT_EQ(page.Maps[0].LevelName, shown);
        EXPECT_EQ(page.Maps[0].Username, shown);
        // The byte 1 separates the texts of a translation, so the same text comes back twice.
        EXPECT_THAT(ParseTranslation(text + "\x01" + text), ElementsAre(shown, shown));
    }
}

TEST(ServiceReply, ARandomMapNeedsItsDataAndEveryNumber) {
    const std::string data = Base64::Encode(RecordEnvelope::WriteStringStream("{}"));
    const RandomMap map = ParseRandomMap(Reply("0|" + data + "|Mill|7|Robin|3|1|9|2")).value();
    EXPECT_EQ(map.Json, "{}");
    EXPECT_EQ(map.Info, (DownloadedMapInfo{"Mill", 7, "Robin", 3, 1, 9, 2}));

    // In turn: the last number is absent, a number is a word, a blank follows the data, and the
    // data is valid Base64 but no envelope. The blank is refused here although Base64::Decode by
    // itself skips blanks.
    for (const std::string& broken : {data + "|Mill|7|Robin|3|1|9", data + "|Mill|7|Robin|3|1|9|two",
                                      data + " |Mill|7|Robin|3|1|9|2", std::string("AAAA|Mill|7|Robin|3|1|9|2")}) {
        EXPECT_FALSE(ParseRandomMap(Reply("0|" + broken))) << broken;
    }
}

TEST(ServiceReply, EveryTranslatedTextKeepsItsPlace) {
    // The separator inside a text becomes a space, or "a\x01z" would come back as two texts and
    // shift those after it. Empty texts are kept even at both ends, so five go in and five come
    // out.
    EXPECT_THAT(ParseTranslation(SerializeTranslation({"", "a\x01z", "", "c", ""})),
                ElementsAre("", "a z", "", "c", ""));
}

}  // namespace
}  // namespace quelora
