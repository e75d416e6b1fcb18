/*
 * Tests the helpers for words: measuring and comparing Unicode, masking bad words and translating
 * terms. The first two work on plain strings, while the last reads language files from a temporary
 * folder and resets the run state before and after.
 */
#include <gmock/gmock.h>

#include "platform/base/RunState.h"
#include "platform/storage/Files.h"
#include "platform/storage/Resources.h"
#include "platform/text/BadWordFilter.h"
#include "platform/text/Localization.h"
#include "platform/text/Unicode.h"
#include "support/TemporaryFolder.h"

namespace quelora {
namespace {

TEST(Unicode, MeasuresAndCutsInUtf16Units) {
    EXPECT_EQ(Unicode::Utf16Length("aé日😀"), 5u);
    // The emoji takes two of the 5 units; a limit of 4 would cut it in half, so it is dropped
    // whole.
    EXPECT_EQ(Unicode::Truncate("aé日😀", 4), "aé日");
    EXPECT_EQ(Unicode::MakeValid("a\xFFz"), "a\uFFFDz");
    EXPECT_EQ(Unicode::Trim("\u3000 a b\t"), "a b");
}

TEST(Unicode, SearchesAndSortsAsAReaderWould) {
    EXPECT_TRUE(Unicode::ContainsIgnoringCase("Большая БОЧКА", "бочк"));
    EXPECT_TRUE(Unicode::ContainsIgnoringCase("Barrel", ""));
    EXPECT_FALSE(Unicode::ContainsIgnoringCase("Barrel", "bell"));
    // By bytes, B would come before a, and É after F.
    EXPECT_LT(Unicode::Compare("apple", "Barrel"), 0);
    EXPECT_LT(Unicode::Compare("Éclair", "Fence"), 0);
}

TEST(BadWordFilter, MasksWholeWordsInAnyCaseAndScript) {
    const BadWordFilter filter({"thorp", "дурак", "馬鹿", "old goat"});
    // A Latin or Cyrillic word must not touch another letter, but a digit, an underscore or an
    // apostrophe may adjoin it. 馬鹿 is found inside a run, as Japanese has no spaces. Each
    // character becomes one star, so both spaces in the goat case count: 3 + 2 + 4 = 9.
    const std::pair<std::string, std::string> cases[] = {
        {"Scunthorpe and thorpes", "Scunthorpe and thorpes"},
        {"A THORP, a thorp!", "A *****, a *****!"},
        {"the thorp’s thorp2 x_thorp", "the *****’s *****2 x_*****"},
        {"ｔｈｏｒｐ", "*****"},
        {"Ты ДУРАК, дураки", "Ты *****, дураки"},
        {"あなたは馬鹿です", "あなたは**です"},
        {"an old  goat, an old man", "an *********, an old man"},
        {"\xFF thorp", "\xFF *****"},
        {"", ""},
    };
    for (const auto& [text, masked] : cases) {
        EXPECT_EQ(filter.Replace(text), masked);
        EXPECT_EQ(filter.Contains(text), text != masked) << text;
    }
    // Each word is listed once, in the spelling found first.
    EXPECT_THAT(filter.List("Дурак thorp дурак"), testing::ElementsAre("Дурак", "thorp"));
}

TEST(Localization, FallsBackToEnglish) {
    const TemporaryFolder assets;
    ASSERT_TRUE(
        Files::Write(assets / "Languages.json", R"([{"Code":"en","Name":"English"},{"Code":"de","Name":"Deutsch"}])"));
    ASSERT_TRUE(Files::Write(assets / "Languages/en.json", R"({"Terms":{"A/YES":"Yes","A/NO":"No"}})"));
    ASSERT_TRUE(Files::Write(assets / "Languages/de.json", R"({"Terms":{"A/YES":"Ja"}})"));
    ResetRunState();
    Resources::SetFolder(assets.Path());
    const Referable listener;
    std::vector<std::string> changes;
    Localization::LanguageChanged().Subscribe(&listener, [&] { changes.push_back(Localization::CurrentCode()); });

    Localization::SetLanguage(1);
    // Setting the current language again raises no event.
    Localization::SetLanguage(1);
    EXPECT_EQ(Localization::Translate("A/YES"), "Ja");
    EXPECT_EQ(Localization::Translate("A/NO"), "No");
    EXPECT_EQ(Localization::Find("A/MAYBE"), std::nullopt);
    // Only 0 and 1 exist; an index out of range falls back to English.
    Localization::SetLanguage(2);
    EXPECT_EQ(Localization::Translate("A/YES"), "Yes");
    EXPECT_THAT(changes, testing::ElementsAre("de", "en"));
    ResetRunState();
}

}  // namespace
}  // namespace quelora
