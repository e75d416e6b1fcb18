#pragma once

#include <sstream>
#include <string>

namespace quelora {

/// The bytes that "00 FF 0B" spells.
inline std::string Hex(const std::string& pairs) {
    std::istringstream in(pairs);
    std::string bytes;
    for (int byte = 0; in >> std::hex >> byte;) bytes += static_cast<char>(byte);
    return bytes;
}

inline const std::string STREAM_HEADER = Hex("00 01 00 00 00 FF FF FF FF 01 00 00 00 00 00 00 00");

}  // namespace quelora
