/*
 * Checks how records become text and come back, from the outside in: the binary stream around a
 * string, the Base64 text around that, and the JSON within. Known bytes and known JSON are
 * compared literally, so a change to a field's name, order or default shows up here. Most of the
 * tests hand the decoder JSON written by hand, because it has to cope with input that the encoder
 * would not produce. Maps that parse but break a rule must be refused with a reason, and pairs of
 * cases on either side of a limit fix where it lies.
 */
#include "maps/records/RecordEnvelope.h"

#include <gmock/gmock.h>

#include <cmath>

#include "maps/records/Hex.h"
#include "maps/records/OptionsToSave.h"
#include "maps/records/ProgressList.h"
#include "maps/records/SaveInfo.h"

namespace quelora {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Takes objects as JSON text, separated by commas, so that a test can leave out keys or spell them
// wrongly.
std::string MapOf(const std::string& objects) {
    return R"({"ObjectsSavingList":[{"ObjectId":1,"ObjectData":[)" + objects + "]}]}";
}

// The first element is there from the start, so a count below one still gives one.
std::string Repeated(const std::string& element, int count) {
    std::string list = element;
    for (int i = 1; i < count; ++i) list += "," + element;
    return list;
}

/// One object at the origin whose path has so many points; the first may be the object's own place, where a walker's
/// path begins.
std::string WalkerOf(int points, bool beginsAtItsPlace) {
    // Both kinds have the same number of points, since the place takes one of them. `{"x":0}` is
    // that place because an absent "y" is zero, and so is the location of an object that states
    // none.
    const std::string path =
        beginsAtItsPlace ? R"({"x":0},)" + Repeated(R"({"x":1})", points - 1) : Repeated(R"({"x":1})", points);
    return MapOf(R"({"ObjectName":"1","MovingLocations":[)" + path + "]}");
}

TEST(RecordEnvelope, AStringStreamHasTheseBytes) {
    const std::string abc = STREAM_HEADER + Hex("06 01 00 00 00 03 61 62 63 0B");
    // 17 bytes of header, 5 that introduce the string, 1 for its length, 3 of text and 1 at the
    // end.
    ASSERT_EQ(abc.size(), 27u);
    EXPECT_EQ(RecordEnvelope::WriteStringStream("abc"), abc);
    EXPECT_EQ(RecordEnvelope::ReadStringStream(abc), "abc");

    // The length is written seven bits to a byte, the lowest first, with the high bit set when
    // another byte follows. So 200 = 72 + 1 * 128 becomes C8 01. 127 is the last to fit in one
    // byte, and 16384 the first to need three.
    for (const auto& [length, prefix] : {std::pair{127, "7F"}, {128, "80 01"}, {200, "C8 01"}, {16384, "80 80 01"}}) {
        const std::string text(length, 'x');
        const std::string stream = STREAM_HEADER + Hex("06 01 00 00 00") + Hex(prefix) + text + Hex("0B");
        EXPECT_EQ(RecordEnvelope::WriteStringStream(text), stream);
        EXPECT_EQ(RecordEnvelope::ReadStringStream(stream), text);
    }
}

TEST(RecordEnvelope, ADamagedStreamIsRefused) {
    const std::string whole = RecordEnvelope::WriteStringStream("abc");
    // Begins with no bytes at all and stops one short of the whole, so each missing end is tried.
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        EXPECT_FALSE(RecordEnvelope::ReadStringStream(whole.substr(0, cut))) << cut;
    }
    // The first claims 2,147,483,647 bytes where a single one follows, so the length has to be
    // checked against what is there. The last is a sound stream, but of a list and not a string.
    for (const std::string& stream : {
             STREAM_HEADER + Hex("06 01 00 00 00 FF FF FF FF 07 61 0B"),  // 2 GB long
             STREAM_HEADER + Hex("06 01 00 00 00 80 80 80 80 80 00 0B"),  // a length without end
             STREAM_HEADER + Hex("06 02 00 00 00 01 61 0B"),              // not the root
             std::string(whole).replace(9, 1, "\x02"),                    // a later version
             ProgressList().Encode(),
         }) {
        EXPECT_FALSE(RecordEnvelope::ReadStringStream(stream)) << testing::PrintToString(stream);
    }
}

TEST(RecordEnvelope, AMapIsThisTextAndComesBackEqual) {
    SaveInfo map{.LevelName = "Zoë's \"日\"\n", .TimePeriodColor = 4, .HasBeenUploadedToServer = true};
    // Filled in by position, so reordering the fields of the object would change what this means
    // or stop it compiling.
    map.ObjectsSavingList = {
        {2031, {{"7", true, "Hint", false, {0.1f, -2}, {{1, 1e-10f}}, -1.3f, AnimationTypes::Sit, 2, false, 9, 3}}}};

    // Numbers have the shortest spelling that reads back as the same float, 0.1 and not
    // 0.100000001, and letters outside ASCII stand as they are.
    EXPECT_EQ(RecordEnvelope::EncodeJson(map),
              R"({"LevelName":"Zoë's \"日\"\n","ObjectsSavingList":[{"ObjectId":2031,"ObjectData":[{"ObjectName":"7",)"
              R"("IsObjective":true,"TooltipInfo":"Hint","HasTranslationKey":false,"Location":{"x":0.1,"y":-2},)"
              R"("MovingLocations":[{"x":1,"y":1e-10}],"Scale":-1.3,"AnimationType":3,"SkinIndex":2,)"
              R"("IsOnForeground":false,"DepthLayer":9,"ParentObjId":3}]}],"TimePeriodColor":4,)"
              R"("HasBeenUploadedToServer":true})");
    std::string text = RecordEnvelope::Encode(map);
    EXPECT_THAT(text, StartsWith("AAEAAAD/////AQAAAAAAAAAGAQAAA"));
    // A line break after 76 characters and another at the end, as Base64 is often wrapped, must
    // not matter to the decoder.
    EXPECT_EQ(RecordEnvelope::Decode<SaveInfo>(text.insert(76, "\r\n") + "\n"), map);
}

TEST(RecordEnvelope, WhatJsonCannotSpellDoesNotCostTheRecord) {
    // The byte FF cannot occur in UTF-8, and JSON has no NaN. The record must still be written and
    // read, with the replacement character in place of the bad byte.
    SaveInfo map{.LevelName = "a\xFF", .ObjectsSavingList = {{1, {{.ObjectName = "0", .Location = {NAN, 2}}}}}};
    const auto read = RecordEnvelope::Decode<SaveInfo>(RecordEnvelope::Encode(map));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->LevelName, "a\uFFFD");
}

TEST(RecordEnvelope, HalfOfAUtf16PairReadsAsTheReplacementCharacter) {
    // A lone half is replaced by itself, so the text after it survives: in the fifth case the
    // sound pair following it still gives its one character. An escaped backslash before "ud800"
    // makes it plain text, and an escaped quote does not end the string.
    const std::pair<std::string, std::string> cases[] = {
        {R"(\ud800)", "\uFFFD"},
        {R"(\uDFFF)", "\uFFFD"},
        {R"(\ud800x)", "\uFFFDx"},
        {R"(\ud800\u0041)", "\uFFFDA"},
        {R"(\ud800\ud83d\ude00)", "\uFFFD\U0001F600"},
        {R"(\ude00\ud83d)", "\uFFFD\uFFFD"},
        {R"(\\ud800)", R"(\ud800)"},
        {R"(a\"\ud800)", "a\"\uFFFD"},
    };
    for (const auto& [escaped, read] : cases) {
        const auto map = RecordEnvelope::DecodeJson<SaveInfo>(
            MapOf(R"({"ObjectName":"1","IsObjective":true,"TooltipInfo":")" + escaped + R"("})"));
        ASSERT_TRUE(map) << escaped << ": " << map.error();
        EXPECT_EQ(map->ObjectsSavingList.at(0).ObjectData.at(0).TooltipInfo, read) << escaped;
    }
    // With three digits this is a broken escape and not half of a pair, so the document is
    // refused.
    EXPECT_FALSE(RecordEnvelope::DecodeJson<SaveInfo>(R"({"LevelName":"\ud80"})"));
}

TEST(RecordEnvelope, AbsentKeysKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    // The unknown "New" holds a "Scale" at two depths. Neither may reach the object's own, which
    // stays at 1.
    const auto map = RecordEnvelope::DecodeJson<SaveInfo>(
        MapOf(R"({"New":{"Scale":5,"x":[null,{"Scale":6}]},"Location":{"y":2},"ObjectName":"4"})"));
    ASSERT_TRUE(map) << map.error();
    // The layer and the parent default to -1 and not to zero, so they are spelt out here.
    const SaveObjectSpecificData expected{
        .ObjectName = "4", .Location = {0, 2}, .Scale = 1, .DepthLayer = -1, .ParentObjId = -1};
    EXPECT_THAT(map->ObjectsSavingList.at(0).ObjectData, testing::ElementsAre(expected));
}

TEST(SaveInfo, AMapThatCouldNotBeRespawnedIsRefused) {
    // Each row pairs a map with part of its error. 4294967297 is 2^32 + 1 and would turn into 1 if
    // cut to 32 bits. 1e39 is beyond a float, while 3e38 fits in one but is too large for a place.
    // "01" is the same number as "1", so in the three-object ring the parent 1 stands for both,
    // and the ring closes through the second. The last row likewise hides the tiny building behind
    // a good one of the same number.
    const std::pair<std::string, std::string> cases[] = {
        {"", "not JSON"},
        {"{} {}", "not JSON"},
        {"[]", "does not fit"},
        {"null", "does not fit"},
        {R"({"LevelName":1})", "does not fit"},
        {R"({"TimePeriodColor":1.5})", "does not fit"},
        {R"({"TimePeriodColor":4294967297})", "does not fit"},
        {R"({"ObjectsSavingList":{}})", "does not fit"},
        {R"({"TimePeriodColor":5})", "colour"},
        {R"({"TimePeriodColor":-1})", "colour"},
        {R"({"x":)" + std::string(100'000, '['), "too deeply"},
        {MapOf(Repeated("{}", 400'001)), "too long"},
        {MapOf(Repeated(R"({"ObjectName":"1"})", 20'001)), "too large"},
        // The reader takes its 400,000 elements, but the walker's place would begin its path and make one more.
        {WalkerOf(399'998, false), "too large"},
        {MapOf("{}"), "not a number"},
        {MapOf(R"({"ObjectName":"12 barrels"})"), "not a number"},
        {MapOf(R"({"ObjectName":"2147483647"})"), "not a number"},
        {MapOf(R"({"ObjectName":"1","Scale":1e39})"), "not JSON"},
        {MapOf(R"({"ObjectName":"1","Scale":NaN})"), "not JSON"},
        {MapOf(R"({"ObjectName":"1","MovingLocations":[{"x":3e38}]})"), "out of range"},
        {MapOf(R"({"ObjectName":"1","DepthLayer":2147483647})"), "out of range"},
        {MapOf(R"({"ObjectName":"1","ParentObjId":1})"), "inside each other"},
        {MapOf(R"({"ObjectName":"1"},{"ObjectName":"01","ParentObjId":2},{"ObjectName":"2","ParentObjId":1})"),
         "inside each other"},
        // What stands in a building of no size cannot be placed relative to it.
        {MapOf(R"({"ObjectName":"1","Scale":0},{"ObjectName":"2","ParentObjId":1})"), "too small"},
        {MapOf(R"({"ObjectName":"1","Scale":-1e-40},{"ObjectName":"2","ParentObjId":1})"), "too small"},
        {MapOf(R"({"ObjectName":"1","Scale":9e-7},{"ObjectName":"2","ParentObjId":1})"), "too small"},
        {MapOf(R"({"ObjectName":"1"},{"ObjectName":"1","Scale":1e-40},{"ObjectName":"2","ParentObjId":1})"),
         "too small"},
    };
    for (const auto& [json, reason] : cases) {
        const auto map = RecordEnvelope::DecodeJson<SaveInfo>(json);
        // Some of these texts are huge, so a failure shows the first 200 characters.
        ASSERT_FALSE(map) << json.substr(0, 200);
        // The reason is checked too, so a map refused by some other rule does not pass as refused
        // by this one.
        EXPECT_THAT(map.error(), HasSubstr(reason)) << json.substr(0, 200);
    }
    // The largest number of objects allowed; one more is refused above.
    EXPECT_TRUE(RecordEnvelope::DecodeJson<SaveInfo>(MapOf(Repeated(R"({"ObjectName":"1"})", 20'000))));
    // The group, the object and 399,998 points make 400,000 elements. This path begins at the
    // walker's place and needs no extra point, so it just fits.
    EXPECT_TRUE(RecordEnvelope::DecodeJson<SaveInfo>(WalkerOf(399'998, true)));
    // Here the place is added, and 399,997 points become 399,998, the same total as in the line
    // before.
    EXPECT_TRUE(RecordEnvelope::DecodeJson<SaveInfo>(WalkerOf(399'997, false)));
    // Object 2 names a parent that the map does not have. That closes no ring, so the map is
    // accepted.
    EXPECT_TRUE(RecordEnvelope::DecodeJson<SaveInfo>(
        MapOf(R"({"ObjectName":"1","ParentObjId":2},{"ObjectName":"2","ParentObjId":99})")));
    // The size counts without its sign, and 1e-6 is enough where 9e-7 was not. The inner object
    // may have no size because nothing stands in it.
    EXPECT_TRUE(RecordEnvelope::DecodeJson<SaveInfo>(
        MapOf(R"({"ObjectName":"1","Scale":-1e-6},{"ObjectName":"2","Scale":0,"ParentObjId":1})")));
    // A tiny building is no obstacle while no object names it as parent.
    EXPECT_TRUE(RecordEnvelope::DecodeJson<SaveInfo>(MapOf(R"({"ObjectName":"1","Scale":1e-40},{"ObjectName":"2"})")));
}

TEST(OptionsToSave, TheDefaultsAreThisText) {
    OptionsToSave options;
    // One entry, to show that the table is written as two lists side by side, "keys" and "values".
    options.LastPlayedInLevelData["Medieval"] = 2;
    EXPECT_EQ(RecordEnvelope::EncodeJson(options),
              R"({"RunInBackground":true,"ShowMinimap":false,"ContinueAtEnd":false,"VSync":false,"Language":0,)"
              R"("HasShownNextLevelWarning":false,"ResolutionWidth":0,"ResolutionHeight":0,"FullScreenMode":true,)"
              R"("MasterSoundEnabled":true,"MasterSoundVolume":50,"AmbientSoundEnabled":true,"AmbientSoundVolume":50,)"
              R"("MusicEnabled":true,"MusicVolume":35,"EnableAutoSave":true,"XEnter":true,"HasSeenTutorial":false,)"
              R"("HasShownPrivacyWarning":false,"HasSetInitialLanguage":false,)"
              R"("LastPlayedInLevelData":{"keys":["Medieval"],"values":[2]},"RandomIOSID":"-1","IOSUsername":"-1"})");
}

TEST(OptionsToSave, TheLastPlayedTableNeedsOneValueForEachKey) {
    const auto read = [](const std::string& table) {
        return RecordEnvelope::DecodeJson<OptionsToSave>(R"({"LastPlayedInLevelData":)" + table + "}");
    };
    // The values come before the keys, so the two lists can be matched up only once both have been
    // read.
    const auto options = read(R"({"values":[3,-1],"keys":["a","b"]})");
    ASSERT_TRUE(options);
    EXPECT_EQ(options->GetLastPlayedLevel("a"), 3);
    // The stored -1 reads as 0, the same as for a key that is absent.
    EXPECT_EQ(options->GetLastPlayedLevel("b"), 0);
    EXPECT_EQ(options->GetLastPlayedLevel("c"), 0);

    // The counts agree here, so it is the repeated key that has to be refused.
    EXPECT_FALSE(read(R"({"keys":["a","a"],"values":[1,2]})"));
    const auto uneven = read(R"({"keys":["a","b","c"],"values":[1,2]})");
    ASSERT_FALSE(uneven);
    EXPECT_THAT(uneven.error(), StartsWith("there are 3 keys and 2 values"));
}

}  // namespace
}  // namespace quelora
