#pragma once

#include <random>
#include <string>
#include <vector>

#include "platform/base/Math.h"

namespace quelora {

/// Chance that depends on a text and nothing else, so that a map bakes alike everywhere. That rules out the standard
/// distributions, which differ between libraries.
class Dice {
public:
    explicit Dice(const std::string& text) {
        const std::vector<unsigned char> bytes(text.begin(), text.end());
        std::seed_seq seed(bytes.begin(), bytes.end());
        _engine.seed(seed);
    }

    float Between(float least, float most) { return Lerp(least, most, float(_engine()) / float(_engine.max())); }
    std::size_t Below(std::size_t count) { return _engine() % count; }
    Vec2 Within(const Rect& box) { return Vec2{Between(box.Min.x, box.Max.x), Between(box.Min.y, box.Max.y)}; }

private:
    std::mt19937 _engine;
};

}  // namespace quelora
