/*
 * Parses small TOML texts and checks the values, the defaults and the exact error messages.
 */
#include "platform/storage/Settings.h"

#include <gtest/gtest.h>

namespace quelora {
namespace {

const std::string SERVICE = R"([service]
address = "https://maps.example.org/scripts"
token_one = "a"
token_two = "b"
token_three = "c"
pass_phrase = "hush"
)";

TEST(Settings, SectionsThatAreAbsentSwitchTheirServiceOff) {
    // The analytics section is there but has no address, and translation is missing altogether;
    // both read as switched off. The service address gains a closing slash.
    const auto settings =
        Settings::Parse(SERVICE + "iv = '00112233445566778899aabbccddeeff'\n[analytics]\n[links]\nchat = 'x'");
    ASSERT_TRUE(settings) << settings.error();
    EXPECT_EQ(settings->ApplicationId, "com.Tarnwell.Quelora");
    EXPECT_EQ(settings->Service->Address, "https://maps.example.org/scripts/");
    EXPECT_EQ(settings->Service->TokenThree, "c");
    EXPECT_EQ(settings->Links.Chat, "x");
    EXPECT_FALSE(settings->Translation);
    EXPECT_FALSE(settings->Analytics);
}

TEST(Settings, AMistakeIsOneLineThatQuotesNothing) {
    // The word hush stands where a secret or a faulty value would, and comparing whole messages
    // shows that it is not repeated. A missing key has no line of its own, so the line of its
    // section is named.
    const std::pair<std::string, std::string> cases[] = {
        {SERVICE + "iv = hush", "line 7: this is not valid TOML"},
        {SERVICE + "iv = 'hush'", "line 7: iv must be 32 hexadecimal digits"},
        {SERVICE + "iv = 1234", "line 7: iv must be a text in quotes"},
        {SERVICE + "hush = ''", "line 7: this section has no such key"},
        {SERVICE, "line 1: this section needs iv"},
        {"service = 'hush'", "line 1: this must be a [section]"},
        {"\nhush = 1", "line 2: there is no such setting"},
        {"[analytics]\naddress = 'file:///hush'",
         "line 2: address must be an address that starts with https:// or http://"},
    };
    for (const auto& [text, error] : cases) {
        const auto settings = Settings::Parse(text);
        ASSERT_FALSE(settings) << text;
        EXPECT_EQ(settings.error(), error);
    }
    EXPECT_FALSE(Settings::Load("no-such-file.toml"));
}

}  // namespace
}  // namespace quelora
