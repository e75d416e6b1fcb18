#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Event.h"

namespace quelora {

struct Language {
    /// Such as "en" or "zh-TW".
    std::string Code;
    /// In the language itself.
    std::string Name;
};

/// The texts that the player sees, by term ("InGame/OK"), in the current language. Tables are read when first needed.
class Localization {
public:
    /// Every language, in the order that the options file counts them. English is first.
    static const std::vector<Language>& Languages();

    static int CurrentIndex();
    static const Language& CurrentLanguage();
    static const std::string& CurrentCode() { return CurrentLanguage().Code; }

    /// An index outside the list selects English.
    static void SetLanguage(int index);

    /// Raised after another language has become the current one.
    static Event<>& LanguageChanged();

    /// The term's text in the current language, or else in English.
    static std::optional<std::string> Find(std::string_view term);

    /// As `Find`, but a missing term logs a warning and gives the part of the term after its last slash.
    static std::string Translate(std::string_view term);
};

}  // namespace quelora
