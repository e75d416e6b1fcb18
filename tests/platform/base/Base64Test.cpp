/*
 * Checks Base64 both ways against known pairs, with blanks skipped even between padding signs, and
 * malformed text giving nullopt instead of the part that could be read, as in "Zm9v----".
 */
#include "platform/base/Base64.h"

#include <gtest/gtest.h>

namespace quelora {
namespace {

TEST(Base64, MatchesTheStandardsExamples) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xBF", "+/+/"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    EXPECT_EQ(Base64::Decode(" Zm\t9v\r\nYg= =\n"), "foob");
}

TEST(Base64, RefusesStrayCharactersAndPadding) {
    for (const char* text : {"Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Z=g=", "Zm9-", "Zm9v----", "Zm\xC3\xA9"}) {
        EXPECT_EQ(Base64::Decode(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace quelora
