#pragma once

#include <string>

namespace quelora {

/// The term of a hint that is stored as a key: the first category that the key holds, a slash and the key. Empty when
/// the key names no category.
std::string HintTerm(const std::string& key);

}  // namespace quelora
