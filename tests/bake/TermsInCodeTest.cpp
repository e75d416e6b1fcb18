#include <gtest/gtest.h>

#include <regex>

#include "bake/data/LanguageSource.h"

namespace quelora {
namespace {

// The bake sees the terms that assets use, but not those that the code asks for, often only when something has failed.
TEST(TermsInCode, AllAreWritten) {
    AssetSources assets(QUELORA_SOURCE_FOLDER "/assets"), code(QUELORA_SOURCE_FOLDER "/src");
    const LanguageSource english = LanguageSource::Read(assets, LanguageSource::ORIGINAL);
    const std::regex key(R"re((?:Term\("|"InGame/|"(?=[A-Z]+_))([A-Z0-9_]*[A-Z0-9])")re");
    int found = 0;
    for (const std::string folder : {"frame", "maps", "finding", "editor", "online", "services"}) {
        for (const std::string& name : code.NamesBelow(folder, ".cpp")) {
            // Wire formats have words of their own.
            if (name.starts_with("records/")) continue;
            const std::string text = code.ReadText(folder + "/" + name + ".cpp");
            for (std::sregex_iterator match(text.begin(), text.end(), key), end; match != end; ++match, ++found) {
                EXPECT_TRUE(english.Terms.contains("InGame/" + match->str(1))) << name << " uses " << match->str(1);
            }
        }
    }
    EXPECT_GT(found, 0);
}

}  // namespace
}  // namespace quelora
