#pragma once

#include <span>
#include <string_view>

namespace quelora {

/// One reader of bytes from outside. It aborts when something that it accepts breaks a promise that callers rely on.
struct FuzzTarget {
    /// Also its folder in `corpus/`.
    std::string_view Name;
    void (*Read)(std::string_view bytes);
};

std::span<const FuzzTarget> FuzzTargets();

}  // namespace quelora
