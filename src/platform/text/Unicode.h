#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// Questions about UTF-8 text in any script. Bytes that are not UTF-8 count as U+FFFD throughout.
namespace quelora::Unicode {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
std::string MakeValid(std::string_view text);

/// The length in UTF-16 code units, which is how names are measured.
std::size_t Utf16Length(std::string_view text);

/// The longest start of `text` that has at most `units` UTF-16 code units and splits no character.
std::string Truncate(std::string_view text, std::size_t units);

bool IsLetter(char32_t character);
/// A decimal digit of any script.
bool IsDigit(char32_t character);
bool IsWhiteSpace(char32_t character);
/// White space, or a character that is drawn as nothing, such as a zero-width space, a joiner or a filler: what a
/// reader cannot tell from nothing.
bool IsBlank(char32_t character);

/// Without the white space at both ends.
std::string Trim(std::string_view text);

/// `text` with `replacement` in place of every character that `keep` refuses.
std::string ReplaceUnless(std::string_view text, bool (*keep)(char32_t), char32_t replacement);

/// A form in which texts are equal that differ only in case, in width or in how their accents are composed.
std::string Fold(std::string_view text);

/// True also when `part` is empty.
bool ContainsIgnoringCase(std::string_view text, std::string_view part);

/// Below, at or above zero as `a` sorts before, with or after `b` in a dictionary of the language.
int Compare(std::string_view a, std::string_view b, const std::string& languageCode = "en");

/// The words of `text`, as views into it. Scripts that are written without spaces are split by dictionary.
std::vector<std::string_view> Words(std::string_view text);

}  // namespace quelora::Unicode
