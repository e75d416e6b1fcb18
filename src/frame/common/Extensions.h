#pragma once

#include <string_view>

#include "platform/text/Unicode.h"

namespace quelora {

enum class StringComparison { CurrentCultureIgnoreCase, Ordinal };

/// The substring test of the catalogue's search.
class Extensions {
public:
    /// True also when `value` is empty.
    static bool CaseInsensitiveContains(
        std::string_view text, std::string_view value,
        StringComparison stringComparison = StringComparison::CurrentCultureIgnoreCase) {
        if (stringComparison == StringComparison::Ordinal) return text.find(value) != std::string_view::npos;
        return Unicode::ContainsIgnoringCase(text, value);
    }
};

}  // namespace quelora
