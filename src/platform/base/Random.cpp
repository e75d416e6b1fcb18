/*
 * Draws every value from one shared Mersenne Twister, so the seed and the order of the calls
 * together decide each result.
 */
#include "platform/base/Random.h"

#include <random>

#include "platform/base/RunState.h"

namespace quelora {
namespace {
std::mt19937& generator = RunState<std::mt19937>();
}

void Random::Seed(std::uint32_t seed) {
    generator.seed(seed);
}

float Random::Range(float min, float max) {
    return std::uniform_real_distribution(min, max)(generator);
}

std::size_t Random::Index(std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(generator);
}

}  // namespace quelora
