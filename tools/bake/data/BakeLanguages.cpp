/*
 * Turns the language files into one baked table per language, plus an index of the languages and a
 * joint list of bad words. The original language is read first and shared, unchanged, by the
 * parallel work, which reads a language, compares its terms with the original's and writes its
 * table. Sorting, the check for equal Orders and the index wait until that work has ended, since
 * they need the whole list.
 */
#include <algorithm>
#include <nlohmann/json.hpp>

#include "bake/Steps.h"
#include "bake/data/LanguageSource.h"
#include "bake/job/BakeJob.h"
#include "bake/job/Parallel.h"

namespace quelora {
namespace {

/// A new language lacks every term; the first few say enough.
constexpr int MAX_TERMS_REPORTED = 20;

void RefuseDifferentTerms(const LanguageSource& language, const LanguageSource& original) {
    std::string report;
    int count = 0;
    const auto reportThoseOf = [&](const LanguageSource& having, const LanguageSource& lacking) {
        for (const auto& [key, term] : having.Terms) {
            // The count runs on past the limit while the lines stop: with 25 differing terms the
            // report holds 20 lines and still ends with "differs in 25 term(s)".
            if (lacking.Terms.contains(key) || ++count > MAX_TERMS_REPORTED) continue;
            report += fmt::format("{}: the term {} is missing from {}.yaml\n", term.Where.Text(), key, lacking.Code);
        }
    };
    reportThoseOf(original, language);
    reportThoseOf(language, original);
    if (count > 0) throw Mistake(fmt::format("{}{}.yaml differs in {} term(s)", report, language.Code, count));
}

void WriteTable(BakeJob& job, const LanguageSource& language) {
    auto terms = nlohmann::json::object();
    for (const auto& [key, term] : language.Terms) terms[key] = term.Text;
    const nlohmann::json table{
        {"Name", language.Name}, {"Order", language.Order}, {"BadWords", language.BadWords}, {"Terms", terms}};
    job.Write("Languages/" + language.Code + ".json", table.dump());
}

void WriteIndex(BakeJob& job, const std::vector<LanguageSource>& languages) {
    auto index = nlohmann::ordered_json::array();
    auto badWords = nlohmann::ordered_json::array();
    for (const LanguageSource& language : languages) {
        index.push_back({{"Code", language.Code}, {"Name", language.Name}});
        for (const std::string& word : language.BadWords) badWords.push_back(word);
    }
    job.WriteJson("Languages", index);
    job.WriteJson("BadWords", badWords);
}

}  // namespace

void BakeLanguages(BakeJob& job) {
    const LanguageSource original = LanguageSource::Read(job.Sources, LanguageSource::ORIGINAL);
    const std::vector<std::string> codes = job.Sources.NamesBelow("languages", ".yaml");
    std::vector<LanguageSource> languages(codes.size());
    InParallel(codes.size(), [&](std::size_t i) {
        // `languages` has its full size beforehand and a call touches just its own element, so
        // this needs no lock.
        languages[i] = LanguageSource::Read(job.Sources, codes[i]);
        RefuseDifferentTerms(languages[i], original);
        WriteTable(job, languages[i]);
    });

    std::ranges::stable_sort(languages, {}, &LanguageSource::Order);
    // Sorting has put equal Orders side by side, so comparing neighbours finds a clash.
    const auto twin = std::ranges::adjacent_find(languages, {}, &LanguageSource::Order);
    if (twin != languages.end()) Refuse(twin[1].OrderLine, "{}.yaml has the same Order", twin->Code);
    WriteIndex(job, languages);
}

}  // namespace quelora
