#pragma once

#include <array>
#include <string_view>

namespace quelora {

/// What a character does while it stands. Map files store the number.
enum class AnimationTypes { None, Dance, Wave, Sit, Attack };

constexpr auto EnumNames(AnimationTypes) {
    return std::to_array<std::string_view>({"None", "Dance", "Wave", "Sit", "Attack"});
}

}  // namespace quelora
