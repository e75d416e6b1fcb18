#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/base/Math.h"
#include "platform/device/Engine.h"
#include "platform/input/Key.h"

namespace quelora {

/// The whole game without a display, stepped by hand. Positions are pixels from the TOP left, as in a screenshot.
/// Finger 0 is the mouse. Input takes effect in the next frame.
class Driver {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60;

    /// Headless, with a fixed seed and date.
    static EngineOptions DefaultOptions();
    static Result<Driver> Start(const EngineOptions& options);

    /// Stops early when the game quits.
    void Frames(int count);
    /// One frame in which so much game time passes, for reaching a time limit without waiting for it.
    void LongFrame(double seconds);
    void Down(Vec2 position, int finger = 0);
    void Move(Vec2 position, int finger = 0);
    void Up(int finger = 0);
    /// Positive is away from the player.
    void Wheel(float notches);
    void Press(KeyChord chord);
    void Type(const std::string& text);
    Result<> Shot(const std::string& path);

    /// From the driver's positions to the game's, which count from the bottom left, and back.
    static Vec2 Flip(Vec2 position);

private:
    explicit Driver(std::unique_ptr<Engine> engine) : _engine(std::move(engine)) {}

    std::unique_ptr<Engine> _engine;
    std::map<int, Vec2> _fingers;
};

}  // namespace quelora
