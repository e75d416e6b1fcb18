#pragma once

#include <functional>
#include <random>
#include <string>

#include "platform/base/Math.h"

namespace quelora {

class SceneObject;

/// Plays at random, in the driver's commands. It aims at controls and objects more often than chance would, or it would
/// never get past the main menu.
class Monkey {
public:
    Monkey(unsigned seed, std::function<void(const std::string&)> say) : _dice(seed), _say(std::move(say)) {}

    /// One gesture or key, and a pause that may well be too short for its effect.
    void Act();
    bool Chance(double probability) { return std::bernoulli_distribution(probability)(_dice); }
    void Click(const SceneObject& control);

private:
    int Between(int min, int max) { return std::uniform_int_distribution(min, max)(_dice); }
    auto Any(const auto& list) { return list[Between(0, static_cast<int>(std::size(list)) - 1)]; }
    Vec2 Anywhere();
    Vec2 OnSomeObject();
    void Point(const char* command, Vec2 position, int finger = 0);
    void Pause(int frames);
    void Tap(Vec2 position);
    void Drag(Vec2 from, Vec2 to);

    void ClickSomeControl();
    void Seek();
    void PullFromCatalogue();
    void Pinch();
    void PressSomeKey();
    void TypeSomething();

    std::mt19937 _dice;
    std::function<void(const std::string&)> _say;
};

}  // namespace quelora
