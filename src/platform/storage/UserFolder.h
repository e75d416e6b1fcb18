#pragma once

#include <cstdlib>
#include <string>

namespace quelora {

/// The game's folder in the place that an XDG variable names, or else in `belowHome`.
inline std::string UserFolder(const char* variable, const std::string& belowHome) {
    const char* base = std::getenv(variable);
    // The XDG standard has a relative path ignored.
    if (base && base[0] == '/') return std::string(base) + "/quelora";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/" + belowHome + "/quelora";
}

}  // namespace quelora
