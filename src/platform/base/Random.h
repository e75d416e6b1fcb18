#pragma once

#include <cstddef>
#include <cstdint>

namespace quelora {

/// The game's dice. The same seed gives the same run; not for secrets.
class Random {
public:
    static void Seed(std::uint32_t seed);
    static float Range(float min, float max);
    /// One of 0 to `count` - 1; `count` is at least 1.
    static std::size_t Index(std::size_t count);
    /// One element of a list that is not empty.
    static const auto& Pick(const auto& list) { return list[Index(list.size())]; }
};

}  // namespace quelora
