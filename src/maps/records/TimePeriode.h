#pragma once

#include <array>
#include <string_view>

namespace quelora {

/// The period under which the catalogue lists an object.
enum class TimePeriode { Prehistory, MiddleAges, Egypt, Western, Viking, Japan, Rome, Aztec };

constexpr auto EnumNames(TimePeriode) {
    return std::to_array<std::string_view>(
        {"Prehistory", "MiddleAges", "Egypt", "Western", "Viking", "Japan", "Rome", "Aztec"});
}

}  // namespace quelora
