/*
 * Matches text against the listed entries as runs of folded whole words. Entries and players' text
 * pass through the same `Split` and `Extend`; if the two were treated differently, listed phrases
 * would stop matching. `Find` does the search and returns views into the caller's text, in order
 * and without overlap, and the public queries build their answers from these.
 */
#include "platform/text/BadWordFilter.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/storage/Resources.h"
#include "platform/text/Unicode.h"

namespace quelora {
namespace {

/// Unicode lets these stand inside a word, which would hide the first half of "word's" or "word_2".
constexpr std::string_view JOINERS[] = {"'", "’", "_", ".", ":", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

/// The words of `text`, as views into it.
std::vector<std::string_view> Split(std::string_view text) {
    // Each joiner gives way to as many blanks as it has bytes, so offsets in the copy hold for
    // `text` too: "word_2" becomes "word" and two blanks.
    std::string spaced(text);
    for (const std::string_view joiner : JOINERS) {
        for (auto at = spaced.find(joiner); at != spaced.npos; at = spaced.find(joiner, at)) {
            spaced.replace(at, joiner.size(), joiner.size(), ' ');
        }
    }
    auto words = Unicode::Words(spaced);
    // `Words` returned views into the local copy, which dies on return, so each is moved to the
    // same bytes of `text`.
    for (auto& word : words) word = text.substr(word.data() - spaced.data(), word.size());
    return words;
}

void Extend(std::string& phrase, std::string_view word) {
    if (!phrase.empty()) phrase += ' ';
    phrase += Unicode::Fold(word);
}

std::vector<std::string> ReadLists() {
    // No text, or text that is not JSON, gives no words instead of an exception, and the filter
    // then matches nothing.
    const auto lists = nlohmann::json::parse(Resources::LoadText("BadWords", ".json").value_or("[]"), nullptr, false);
    std::vector<std::string> words;
    for (const auto& word : lists) {
        if (word.is_string()) words.push_back(word);
    }
    return words;
}

}  // namespace

BadWordFilter::BadWordFilter(const std::vector<std::string>& badWords) {
    for (const std::string& entry : badWords) {
        const auto words = Split(entry);
        std::string phrase;
        for (const std::string_view word : words) Extend(phrase, word);
        if (!phrase.empty()) _phrases.insert(phrase);
        _mostWords = std::max(_mostWords, words.size());
    }
}

const BadWordFilter& BadWordFilter::Instance() {
    static const BadWordFilter filter(ReadLists());
    return filter;
}

bool BadWordFilter::Contains(std::string_view text) const {
    return !Find(text).empty();
}

std::vector<std::string> BadWordFilter::List(std::string_view text) const {
    std::vector<std::string> list;
    std::set<std::string> listed;
    for (const std::string_view found : Find(text)) {
        if (listed.insert(Unicode::Fold(found)).second) list.emplace_back(found);
    }
    return list;
}

std::string BadWordFilter::Replace(std::string_view text) const {
    std::string clean;
    const char* copiedTo = text.data();
    for (const std::string_view found : Find(text)) {
        // Counts characters, not bytes, and includes what stands between the words of a phrase:
        // "red hot" gives seven asterisks.
        clean.append(copiedTo, found.data()).append(Unicode::Decode(found).size(), '*');
        copiedTo = found.data() + found.size();
    }
    return clean.append(copiedTo, text.data() + text.size());
}

std::vector<std::string_view> BadWordFilter::Find(std::string_view text) const {
    const auto words = Split(text);
    std::vector<std::string_view> found;
    for (std::size_t first = 0; first < words.size();) {
        std::string phrase;
        std::size_t longest = 0;
        // Goes on after a hit or a miss, so that the longest entry wins. With "red" and "red hot"
        // listed, "red hot tea" yields the one view "red hot", and the search resumes at "tea".
        for (std::size_t count = 1; count <= std::min(_mostWords, words.size() - first); ++count) {
            Extend(phrase, words[first + count - 1]);
            if (_phrases.contains(phrase)) longest = count;
        }
        if (longest > 0) found.emplace_back(words[first].begin(), words[first + longest - 1].end());
        first += std::max<std::size_t>(longest, 1);
    }
    return found;
}

}  // namespace quelora
