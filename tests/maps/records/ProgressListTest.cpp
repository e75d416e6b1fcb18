/*
 * Holds `ProgressList` to the exact bytes of a .NET list of strings in binary serialisation.
 * `Stream` puts such a file together from its parts, so that a test can make the size, the
 * capacity and the slots agree or contradict each other. Encoding is compared with those bytes,
 * decoding is tried on sound files, on unusual but valid ones and on damaged ones, and a long run
 * of reading, adding and writing checks how the array grows.
 */
#include "maps/records/ProgressList.h"

#include <gmock/gmock.h>

#include "maps/records/Hex.h"
#include "maps/records/RecordEnvelope.h"

namespace quelora {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

/// A whole stream, from its size, change counter and capacity (each four bytes) and its slots.
std::string Stream(const std::string& size, const std::string& version, const std::string& capacity,
                   const std::string& slots) {
    return STREAM_HEADER + Hex("04 01 00 00 00 7F") +
           "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
           "PublicKeyToken=b77a5c561934e089]]" +
           Hex("03 00 00 00 06") + "_items" + Hex("05") + "_size" + Hex("08") + "_version" +
           Hex("06 00 00 08 08 09 02 00 00 00 " + size + " " + version + " 11 02 00 00 00 " + capacity + " " + slots +
               " 0B");
}

// Four bytes each, the lowest first.
const std::string ONE = "01 00 00 00", TWO = "02 00 00 00", FOUR = "04 00 00 00";
// The text "17" as object number 3, with its length before it. A later slot can name that number
// instead of spelling the text again.
const std::string SEVENTEEN = "06 03 00 00 00 02 31 37";

TEST(ProgressList, OneEntryHasTheseBytes) {
    // One entry in an array of four, so the slots end with a run of three empty ones.
    const std::string file = Stream(ONE, ONE, FOUR, SEVENTEEN + " 0D 03");
    ASSERT_EQ(file.size(), 214u);
    ProgressList list;
    EXPECT_TRUE(list.Add("17"));
    // A name already there is refused, and the bytes below show that it changed nothing.
    EXPECT_FALSE(list.Add("17"));
    EXPECT_EQ(list.Encode(), file);
    EXPECT_THAT(ProgressList::Decode(file).value().Names(), ElementsAre("17"));
}

TEST(ProgressList, TheArrayDoublesAsItIsReadAndWrittenAgain) {
    // Capacity goes 4, 8, 16 and on, and the ending tells how many slots are left: 5 of 8 leaves
    // 3, 9 of 16 leaves 7, 257 of 512 leaves 255. With 513 of 1024 the 511 left no longer fit in
    // one byte and take the longer form. One empty slot is written singly, and a full array has
    // none.
    const std::map<int, std::string> endings = {{3, "33 0A 0B"},      {4, "01 34 0B"},
                                                {5, "35 0D 03 0B"},   {9, "39 0D 07 0B"},
                                                {257, "37 0D FF 0B"}, {513, "33 0E FF 01 00 00 0B"}};
    std::string file = ProgressList().Encode();
    // Goes one past the last ending, so that the file with 513 entries is read back as well.
    for (int count = 1; count <= 514; ++count) {
        ProgressList list = ProgressList::Decode(file).value();
        ASSERT_EQ(std::ssize(list.Names()), count - 1);
        list.Add(std::to_string(count));
        file = list.Encode();
        if (!endings.contains(count)) continue;
        EXPECT_THAT(file, EndsWith(Hex(endings.at(count)))) << count;
    }
}

TEST(ProgressList, ReadsReferencesSpareEntriesAndANullRoot) {
    const auto names = [](const std::string& file) { return ProgressList::Decode(file).value().Names(); };
    // Repeated names in a file are kept, although `Add` would refuse the second.
    EXPECT_THAT(names(Stream(TWO, TWO, TWO, SEVENTEEN + " 09 03 00 00 00")), ElementsAre("17", "17"));
    // The size decides, not the slots: the "9" lies beyond it and is ignored.
    EXPECT_THAT(names(Stream(ONE, ONE, TWO, SEVENTEEN + " 06 04 00 00 00 01 39")), ElementsAre("17"));
    EXPECT_THAT(names(STREAM_HEADER + Hex("0A 0B")), ElementsAre());
}

TEST(ProgressList, ADamagedFileIsRefused) {
    const std::string whole = Stream(ONE, ONE, ONE, SEVENTEEN);
    for (std::size_t cut = 0; cut < whole.size(); ++cut)
        EXPECT_FALSE(ProgressList::Decode(whole.substr(0, cut))) << cut;
    for (const std::string& file : {
             Stream(TWO, ONE, ONE, SEVENTEEN),                                // more entries than slots
             Stream("FF FF FF FF", ONE, ONE, SEVENTEEN),                      // fewer than none
             Stream(ONE, ONE, "FF FF FF 7F", SEVENTEEN + " 0E FE FF FF 7F"),  // two thousand million slots
             Stream(ONE, ONE, FOUR, SEVENTEEN + " 0D 04"),                    // empty slots past the end
             Stream(ONE, ONE, FOUR, SEVENTEEN + " 0E FF FF FF FF"),           // a negative number of them
             Stream(TWO, ONE, TWO, SEVENTEEN + " 0A"),                        // an entry that is null
             Stream(ONE, ONE, ONE, "09 07 00 00 00"),                         // a reference to nothing
             std::string(whole).replace(whole.find("List"), 4, "Evil"),
             RecordEnvelope::WriteStringStream("17"),
         }) {
        // The shortest file here, the string stream of "17", is exactly 26 bytes long. With a
        // shorter one the subtraction would wrap round and `substr` would throw.
        EXPECT_FALSE(ProgressList::Decode(file)) << testing::PrintToString(file.substr(file.size() - 26));
    }
}

}  // namespace
}  // namespace quelora
