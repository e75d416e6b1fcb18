/*
 * Reads a language file into its settings and a flat map of terms, joining nested keys with
 * slashes: OK inside InGame becomes "InGame/OK".
 */
#include "bake/data/LanguageSource.h"

namespace quelora {
namespace {

void CollectTerms(const YamlNode& section, const std::string& prefix, LanguageSource& language) {
    for (const YamlNode& entry : section.Entries()) {
        const std::string key = prefix + entry.Key;
        // A top-level key without a value is a category with no terms yet; deeper down, `Text`
        // refuses an empty entry.
        const bool isEmptyCategory = prefix.empty() && entry.IsNothing();
        if (entry.IsMap()) {
            CollectTerms(entry, key + "/", language);
        } else if (!isEmptyCategory && !language.Terms.insert({key, {entry.Text(), entry.Where}}).second) {
            Refuse(entry.Where, "the term {} occurs twice", key);
        }
    }
}

}  // namespace

LanguageSource LanguageSource::Read(AssetSources& sources, const std::string& code) {
    YamlNode file = sources.ReadYaml("languages/" + code + ".yaml");
    LanguageSource language{code, file["Name"].Text(), file["Order"].Integer(), file["Order"].Where};
    for (const YamlNode& word : file.ElementsOf("BadWords")) language.BadWords.push_back(word.Text());
    // Whatever is left once these are taken out is read as terms.
    for (const char* key : {"Name", "Order", "BadWords"}) file.Take(key);
    CollectTerms(file, "", language);
    return language;
}

}  // namespace quelora
