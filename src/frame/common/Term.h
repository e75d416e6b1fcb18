#pragma once

#include <string>
#include <string_view>

namespace quelora {

/// The full name of the interface term `key`, for a label that follows the language.
std::string TermName(std::string_view key);
/// The interface term `key` in the current language.
std::string Term(std::string_view key);

}  // namespace quelora
