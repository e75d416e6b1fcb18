/*
 * Steps the game by hand and feeds it input. The input methods merely push events, and a later
 * Frames or LongFrame runs the game that takes them in. Fingers other than the mouse leave their
 * last position here, because the event for lifting one has to carry it.
 */
#include "drive/Driver.h"

#include <thread>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "app/BuildScene.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/net/Http.h"

namespace quelora {
namespace {

constexpr int MOUSE = 0;
constexpr std::int64_t START_OF_2025 = 1'735'689'600;

void HoldModifiers(Modifiers modifiers, bool down) {
    if (modifiers.Ctrl) Input::Push(KeyEvent{Key::LeftCtrl, down});
    if (modifiers.Shift) Input::Push(KeyEvent{Key::LeftShift, down});
    if (modifiers.Alt) Input::Push(KeyEvent{Key::LeftAlt, down});
}

}  // namespace

EngineOptions Driver::DefaultOptions() {
    return {.Headless = true, .Seed = 1, .StartDate = START_OF_2025};
}

Result<Driver> Driver::Start(const EngineOptions& options) {
    // The scene is built only when the engine has started. If it has not, its error is handed on
    // and nothing is built.
    auto engine = Engine::Start(options);
    if (!engine) return Failure(engine.error());
    BuildScene();
    return Driver(std::move(*engine));
}

void Driver::Frames(int count) {
    // Quitting is checked before each frame, so the frame in which the game quits is the last one
    // to run.
    for (int i = 0; i < count && !Application::IsQuitting(); ++i) {
        // Or the game's clock, which the time limits run on, would race ahead of the network.
        if (Http::IsBusy()) std::this_thread::sleep_for(std::chrono::duration<double>(FRAME_SECONDS));
        _engine->RunFrame(FRAME_SECONDS);
    }
}

void Driver::LongFrame(double seconds) {
    // Unlike Frames, this neither waits for the network nor checks whether the game is quitting.
    _engine->RunFrame(seconds);
}

void Driver::Down(Vec2 position, int finger) {
    if (finger == MOUSE) {
        // A button event has no position of its own, so the pointer must be there before the
        // press.
        Move(position);
        return Input::Push(KeyEvent{Key::MouseLeft, true});
    }
    _fingers[finger] = Flip(position);
    Input::Push(FingerEvent{FingerEvent::Kind::Down, finger, _fingers[finger]});
}

void Driver::Move(Vec2 position, int finger) {
    if (finger == MOUSE) return Input::Push(MouseMoveEvent{Flip(position)});
    _fingers[finger] = Flip(position);
    Input::Push(FingerEvent{FingerEvent::Kind::Move, finger, _fingers[finger]});
}

void Driver::Up(int finger) {
    if (finger == MOUSE) return Input::Push(KeyEvent{Key::MouseLeft, false});
    Input::Push(FingerEvent{FingerEvent::Kind::Up, finger, _fingers[finger]});
}

void Driver::Wheel(float notches) {
    Input::Push(WheelEvent{{0, notches}});
}

void Driver::Press(KeyChord chord) {
    // Modifiers go down before the main key and come up after it: Ctrl+Z gives Ctrl down, Z down,
    // Z up, Ctrl up. No frame runs in between.
    HoldModifiers(chord.With, true);
    Input::Push(KeyEvent{chord.Main, true});
    Input::Push(KeyEvent{chord.Main, false});
    HoldModifiers(chord.With, false);
}

void Driver::Type(const std::string& text) {
    Input::Push(TextEvent{text});
}

Result<> Driver::Shot(const std::string& path) {
#ifdef __SANITIZE_ADDRESS__
    // The graphics driver is unloaded with the context, and leaves a few bytes of its own behind.
    const __lsan::ScopedDisabler driverLeaks;
#endif
    return _engine->SaveScreenshot(path);
}

Vec2 Driver::Flip(Vec2 position) {
    // Undoes itself when applied twice: at a height of 720, a y of 20 becomes 700, and 700 becomes
    // 20. That holds only while the screen keeps its size.
    return {position.x, Screen::Size().y - position.y};
}

}  // namespace quelora
