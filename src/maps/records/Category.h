#pragma once

#include <array>
#include <string_view>

namespace quelora {

/// The kind under which the catalogue lists an object.
enum class Category { Structures, SmallProps, MediumProps, LargeProps, Characters, Animals, Environment };

constexpr auto EnumNames(Category) {
    return std::to_array<std::string_view>(
        {"Structures", "SmallProps", "MediumProps", "LargeProps", "Characters", "Animals", "Environment"});
}

}  // namespace quelora
