#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quelora {

/// Finds listed words and phrases in what players write. Only whole words count, in any case and any script, so
/// "Scunthorpe" is clean.
class BadWordFilter {
public:
    explicit BadWordFilter(const std::vector<std::string>& badWords);

    /// The filter with the lists of all languages, read when first needed.
    static const BadWordFilter& Instance();

    bool Contains(std::string_view text) const;

    /// The bad words as `text` first spells them, each once, in the order they occur.
    std::vector<std::string> List(std::string_view text) const;

    /// `text` with an asterisk for each character of a bad word.
    std::string Replace(std::string_view text) const;

private:
    std::vector<std::string_view> Find(std::string_view text) const;

    /// The folded words of each entry, joined by blanks.
    std::set<std::string> _phrases;
    std::size_t _mostWords = 0;
};

}  // namespace quelora
