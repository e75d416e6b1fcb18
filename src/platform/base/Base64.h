#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Standard Base64: padded, without line breaks. Bytes are held in strings.
namespace quelora::Base64 {

std::string Encode(std::string_view bytes);

/// White space is skipped anywhere; any other stray character or wrong padding gives nothing.
std::optional<std::string> Decode(std::string_view text);

}  // namespace quelora::Base64
