/*
 * Looks up texts by term in one table per language, loaded from JSON resources and kept by the
 * language's index. `SetLanguage` keeps the shared current index inside the list, and the lookups
 * use it unchecked. Unreadable files are logged and replaced by something usable, so a lookup can
 * still fall back to English and then to the term itself.
 */
#include "platform/text/Localization.h"

#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/base/Log.h"
#include "platform/base/RunState.h"
#include "platform/storage/Resources.h"

namespace quelora {
namespace {

using Json = nlohmann::json;
using TermTable = std::map<std::string, std::string, std::less<>>;

// A place in the list of languages, so that list must keep English first.
constexpr int ENGLISH = 0;

int& currentIndex = RunState(ENGLISH);

std::vector<Language> ReadLanguages() {
    std::vector<Language> languages;
    try {
        for (const Json& entry : Json::parse(Resources::LoadText("Languages", ".json").value_or(""))) {
            languages.push_back({entry.at("Code"), entry.at("Name")});
        }
    } catch (const Json::exception& error) {
        Log::Error("The list of languages cannot be read: {}", error.what());
    }
    // Entries read before an error stay. An empty list would leave index 0, the initial choice,
    // pointing at nothing.
    if (languages.empty()) languages.push_back({"en", "English"});
    return languages;
}

TermTable ReadTerms(const std::string& code) {
    try {
        const Json table = Json::parse(Resources::LoadText("Languages/" + code, ".json").value_or(""));
        return table.at("Terms").get<TermTable>();
    } catch (const Json::exception& error) {
        Log::Error("The language {} cannot be read: {}", code, error.what());
        return {};
    }
}

const TermTable& TermsOf(int index) {
    static auto& tables = RunState<std::map<int, TermTable>>();
    // A table that failed to load is kept as an empty one, so its file is not read again, nor its
    // error logged, at each lookup.
    if (!tables.contains(index)) tables[index] = ReadTerms(Localization::Languages()[index].Code);
    return tables[index];
}

}  // namespace

const std::vector<Language>& Localization::Languages() {
    static auto& languages = RunState<std::vector<Language>>();
    if (languages.empty()) languages = ReadLanguages();
    return languages;
}

int Localization::CurrentIndex() {
    return currentIndex;
}

const Language& Localization::CurrentLanguage() {
    return Languages()[currentIndex];
}

void Localization::SetLanguage(int index) {
    if (index < 0 || index >= std::ssize(Languages())) index = ENGLISH;
    // The index changes before the event, so listeners already see the new language; choosing the
    // current one again raises nothing.
    if (std::exchange(currentIndex, index) != index) LanguageChanged().Raise();
}

Event<>& Localization::LanguageChanged() {
    static auto& changed = RunState<Event<>>();
    return changed;
}

std::optional<std::string> Localization::Find(std::string_view term) {
    for (const int index : {currentIndex, ENGLISH}) {
        const TermTable& terms = TermsOf(index);
        if (const auto found = terms.find(term); found != terms.end()) return found->second;
    }
    return std::nullopt;
}

std::string Localization::Translate(std::string_view term) {
    if (auto text = Find(term)) return *text;
    Log::Warning("Missing term: {}", term);
    // "InGame/OK" gives "OK". Without a slash `rfind` returns `npos`, and adding 1 wraps to 0,
    // which keeps the whole term.
    return std::string(term.substr(term.rfind('/') + 1));
}

}  // namespace quelora
