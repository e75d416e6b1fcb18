#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/job/AssetSources.h"

namespace quelora {

/// One file of languages/.
struct LanguageSource {
    /// The language that every term is written in first.
    static constexpr const char* ORIGINAL = "en";

    struct Term {
        std::string Text;
        SourceLine Where;
    };

    std::string Code, Name;
    int Order = 0;
    SourceLine OrderLine;
    std::vector<std::string> BadWords;
    /// By full key, such as "InGame/OK".
    std::map<std::string, Term> Terms;

    static LanguageSource Read(AssetSources& sources, const std::string& code);
};

}  // namespace quelora
