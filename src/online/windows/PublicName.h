#pragma once

#include <cstddef>
#include <string_view>

/// The form of the names that other players get to see: those of players and those of published maps.
namespace quelora::PublicName {

/// In UTF-16 code units.
inline constexpr std::size_t SHORTEST = 5;
inline constexpr std::size_t LONGEST_FOR_A_MAP = 24;
inline constexpr std::size_t LONGEST_FOR_A_PLAYER = 25;

/// Letters, digits and spaces, on one line and with no blank at either end. Rude words are the filter's concern.
bool IsWellFormed(std::string_view name, std::size_t longest);

}  // namespace quelora::PublicName
