#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace quelora {

/// The finite number that the whole of `text` spells in decimal, with or without a minus sign, if it fits a `T`.
template <class T = int>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace quelora
