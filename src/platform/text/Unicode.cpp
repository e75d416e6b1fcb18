/*
 * Applies ICU's rules for characters, case, sorting and word breaks to UTF-8 strings. Text goes to
 * ICU's UTF-16 and back through `ToIcu` and `FromIcu`, or to whole code points through `Decode`
 * and `Encode` where single characters matter. `Words` returns views into its argument, which must
 * outlive them.
 */
#include "platform/text/Unicode.h"

#include <unicode/brkiter.h>
#include <unicode/coll.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

namespace quelora::Unicode {
namespace {

// Malformed bytes become U+FFFD here, which is what `MakeValid` relies on.
icu::UnicodeString ToIcu(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<std::int32_t>(text.size())});
}

std::string FromIcu(const icu::UnicodeString& text) {
    std::string utf8;
    return text.toUTF8String(utf8);
}

/// Null when ICU has no rules to offer. Kept, because making one costs far more than sorting a list with it.
const icu::Collator* CollatorOf(const std::string& languageCode) {
    static std::map<std::string, std::unique_ptr<icu::Collator>> collators;
    auto& collator = collators[languageCode];
    UErrorCode status = U_ZERO_ERROR;
    if (!collator) collator.reset(icu::Collator::createInstance(languageCode.c_str(), status));
    return collator.get();
}

}  // namespace

std::u32string Decode(std::string_view text) {
    const icu::UnicodeString units = ToIcu(text);
    std::u32string characters;
    // Steps by code point: one beyond U+FFFF fills two units, and advancing by a single unit would
    // yield it twice.
    for (std::int32_t i = 0; i < units.length(); i = units.moveIndex32(i, 1)) {
        characters += static_cast<char32_t>(units.char32At(i));
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    icu::UnicodeString units;
    for (const char32_t character : characters) units.append(static_cast<UChar32>(character));
    return FromIcu(units);
}

std::string MakeValid(std::string_view text) {
    return FromIcu(ToIcu(text));
}

std::size_t Utf16Length(std::string_view text) {
    return ToIcu(text).length();
}

std::string Truncate(std::string_view text, std::size_t units) {
    icu::UnicodeString all = ToIcu(text);
    // A cut inside a surrogate pair moves back to its start. "a😀" has three units; a limit of 2
    // falls inside the emoji, so only "a" is left.
    if (std::cmp_less(units, all.length())) all.truncate(all.getChar32Start(static_cast<std::int32_t>(units)));
    return FromIcu(all);
}

bool IsLetter(char32_t character) {
    return u_isalpha(static_cast<UChar32>(character));
}

bool IsDigit(char32_t character) {
    return u_isdigit(static_cast<UChar32>(character));
}

bool IsWhiteSpace(char32_t character) {
    return u_isUWhiteSpace(static_cast<UChar32>(character));
}

// Wider than `IsWhiteSpace`: it also covers characters that show nothing, such as the zero width
// space U+200B, which `Trim` leaves in place.
bool IsBlank(char32_t character) {
    const auto c = static_cast<UChar32>(character);
    return u_isUWhiteSpace(c) || u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

std::string Trim(std::string_view text) {
    const std::u32string characters = Decode(text);
    std::u32string_view rest = characters;
    while (!rest.empty() && IsWhiteSpace(rest.front())) rest.remove_prefix(1);
    while (!rest.empty() && IsWhiteSpace(rest.back())) rest.remove_suffix(1);
    return Encode(rest);
}

std::string ReplaceUnless(std::string_view text, bool (*keep)(char32_t), char32_t replacement) {
    std::u32string characters = Decode(text);
    std::ranges::replace_if(
        characters, [keep](char32_t character) { return !keep(character); }, replacement);
    return Encode(characters);
}

// NFKC case folding also evens out compatibility forms: full-width "Ａ" becomes "a", and "ß"
// becomes "ss". Lengths can change, so offsets in the result do not fit the original. The folder
// belongs to ICU and must not be deleted; without it, plain case folding serves.
std::string Fold(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* folder = icu::Normalizer2::getNFKCCasefoldInstance(status);
    return FromIcu(folder ? folder->normalize(ToIcu(text), status) : ToIcu(text).foldCase());
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    return Fold(text).find(Fold(part)) != std::string::npos;
}

// Only the sign of the result counts. Without a collator the bytes are compared, which still gives
// a consistent order.
int Compare(std::string_view a, std::string_view b, const std::string& languageCode) {
    const icu::Collator* collator = CollatorOf(languageCode);
    UErrorCode status = U_ZERO_ERROR;
    return collator ? collator->compare(ToIcu(a), ToIcu(b), status) : a.compare(b);
}

std::vector<std::string_view> Words(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    // Opened as UTF-8, so the break positions are byte offsets and fit `text.substr`.
    const icu::LocalUTextPointer source(utext_openUTF8(nullptr, text.data(), std::ssize(text), &status));
    const std::unique_ptr<icu::BreakIterator> breaks(icu::BreakIterator::createWordInstance("", status));
    if (U_FAILURE(status)) return {};
    breaks->setText(source.getAlias(), status);

    std::vector<std::string_view> words;
    // Breaks also surround blanks and punctuation: "hi, you" is cut at 0, 2, 3, 4 and 7, and of
    // its four pieces only "hi" and "you" hold a letter or digit.
    for (int start = breaks->first(), end = breaks->next(); end != icu::BreakIterator::DONE;
         start = std::exchange(end, breaks->next())) {
        const std::string_view piece = text.substr(start, end - start);
        if (std::ranges::any_of(Decode(piece), [](char32_t c) { return IsLetter(c) || IsDigit(c); })) {
            words.push_back(piece);
        }
    }
    return words;
}

}  // namespace quelora::Unicode
