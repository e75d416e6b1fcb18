/*
 * Turns dice throws into text commands that press, drag, pinch and type. Act picks one gesture by
 * a chain of chances; the gestures are built from Point, Pause, Tap and Drag, and what they do
 * leaves through _say. Targets are read from the running game at the moment of choice, so the same
 * seed repeats a session only while the game answers in the same way.
 */
#include "journeys/monkey/Monkey.h"

#include <fmt/core.h>

#include "drive/Driver.h"
#include "finding/interaction/InteractableObject.h"
#include "finding/objectives/ObjectiveManager.h"
#include "frame/GameManager.h"
#include "maps/UniqueIdentificationComponent.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/controls/EventSystem.h"
#include "platform/ui/controls/InputField.h"

namespace quelora {
namespace {

// An entry listed twice is drawn twice as often: Escape comes up in 2 of 23 draws.
constexpr const char* KEYS[] = {"Escape", "Escape", "Enter",  "Enter",  "Up",        "Down",       "Left",   "Right",
                                "Tab",    "Space",  "Delete", "Ctrl+Z", "Ctrl+Z",    "Ctrl+Y",     "Ctrl+C", "Ctrl+V",
                                "Ctrl+D", "Ctrl+S", "Ctrl+A", "F",      "Backspace", "MouseRight", "Home"};
// The backslash before the n is a character of its own, so no text breaks its command into two
// lines.
constexpr const char* TEXTS[] = {"a",
                                 " ",
                                 "../..",
                                 "AutoSave",
                                 "shit",
                                 "こんにちは世界",
                                 "Ёлки и ёжики",
                                 "<b>%s{0}\\n",
                                 "🙂🙂🙂🙂🙂",
                                 "' OR 1=1 --"};
/// Most things that can be tapped are taller than this.
constexpr Vec2 ABOVE_THE_FEET{0, 0.15f};

// Takes a world position, while MiddleOf takes a control's rectangle; both end in Driver::Flip,
// which gives the coordinates that the commands use.
Vec2 OnScreen(const SceneObject& placed) {
    return Driver::Flip(Camera::Main()->WorldToScreen(placed.Position() + ABOVE_THE_FEET));
}

Vec2 MiddleOf(const SceneObject& control) {
    return Driver::Flip(control.GetRect()->WorldRect().Center());
}

bool IsTyping() {
    return EventSystem::Selected() && EventSystem::Selected()->GetComponent<InputField>();
}

}  // namespace

void Monkey::Act() {
    const bool isInMenu = GameManager::CurrentMode == CurrentState::MainMenu || GameManager::IsDialogOpen();
    if (IsTyping() && Chance(0.6)) {
        TypeSomething();
    } else if (Chance(isInMenu ? 0.7 : 0.3)) {
        ClickSomeControl();
    } else if (Chance(0.35)) {
        GameManager::IsMapPlayed() ? Seek() : PullFromCatalogue();
    } else {
        const std::function<void()> others[] = {
            [this] { Tap(Chance(0.3) ? Anywhere() : OnSomeObject()); },
            [this] { Tap(OnSomeObject()); },
            [this] { Drag(Chance(0.5) ? Anywhere() : OnSomeObject(), Anywhere()); },
            [this] { Chance(0.5) ? Pinch() : _say(fmt::format("wheel {}", Between(-6, 6))); },
            [this] { PressSomeKey(); },
            [this] { PressSomeKey(); },
        };
        Any(others)();
    }
    // A pause of 0 sends nothing, so the next act can fall in the same frame.
    Pause(Chance(0.3) ? Between(0, 2) : Between(3, 15));
}

Vec2 Monkey::Anywhere() {
    // Reaches 20 past each edge, so that some points miss the screen.
    return Vec2(Between(-20, Screen::Width() + 20), Between(-20, Screen::Height() + 20));
}

Vec2 Monkey::OnSomeObject() {
    const auto& placed = UniqueIdentificationComponent::AllUniqueObjects;
    // Any needs a list with something in it, since an empty one would ask the dice for a number
    // between 0 and -1.
    return placed.empty() ? Anywhere() : OnScreen(Any(placed)->Object());
}

void Monkey::Point(const char* command, Vec2 position, int finger) {
    _say(fmt::format("{} {:.0f} {:.0f} {}", command, position.x, position.y, finger));
}

void Monkey::Pause(int frames) {
    if (frames > 0) _say(fmt::format("frames {}", frames));
}

void Monkey::Tap(Vec2 position) {
    Point("down", position);
    Pause(1);
    _say("up");
    Pause(1);
}

void Monkey::Click(const SceneObject& control) {
    Tap(MiddleOf(control));
}

void Monkey::Drag(Vec2 from, Vec2 to) {
    Point("down", from);
    // With 4 steps the finger stops at 1/4, 1/2, 3/4 and then exactly at the end. There is at
    // least one step, so the division holds.
    for (int step = 1, steps = Between(1, 6); step <= steps; ++step) {
        Pause(1);
        Point("move", Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        if (Chance(0.05)) PressSomeKey();
    }
    Pause(1);
    _say("up");
}

void Monkey::ClickSomeControl() {
    const std::vector<Selectable*> controls = Selectable::All();
    if (controls.empty()) return;
    // The position is worked out before the first tap, because frames pass in a tap and the
    // control may be gone by the second.
    const Vec2 position = MiddleOf(Any(controls)->Object());
    Tap(position);
    if (Chance(0.1)) Tap(position);
}

void Monkey::Seek() {
    if (!ObjectiveManager::Instance) return;
    // One tap a call, at the first objective that is still open and has something to find; with
    // none left, nothing is sent.
    for (const auto& objective : ObjectiveManager::Instance->ObjectiveObjects) {
        if (objective.IsCompleted || !objective.ObjectiveToFind) continue;
        return Tap(OnScreen(objective.ObjectiveToFind->Object()));
    }
}

void Monkey::PullFromCatalogue() {
    // On a screen 720 high the drag starts at a y of 620 to 690 and ends 100 to 500 lower in
    // value, away from that edge.
    const Vec2 entry(Between(0, Screen::Width()), Screen::Height() - Between(30, 100));
    Drag(entry, entry - Vec2(0, Between(100, 500)));
}

void Monkey::Pinch() {
    for (const char* command : {"down", "move", "move"}) {
        // Both fingers get their place before the frame passes, so the game sees them together.
        for (const int finger : {0, 1}) Point(command, Anywhere(), finger);
        Pause(1);
    }
    // Either finger may go first, and the other, 1 - first, follows up to 2 frames later.
    const int first = Between(0, 1);
    _say(fmt::format("up {}", first));
    Pause(Between(0, 2));
    _say(fmt::format("up {}", 1 - first));
}

void Monkey::PressSomeKey() {
    _say(fmt::format("key {}", Any(KEYS)));
}

void Monkey::TypeSomething() {
    // This text goes in without Ctrl+A before it, so it can join what the field already holds.
    if (Chance(0.3)) return _say(fmt::format("text {}", Any(TEXTS)));
    _say("key Ctrl+A");
    Pause(2);
    _say(fmt::format("text Banana {}", Between(1, 99)));
    Pause(1);
    if (Chance(0.6)) _say("key Enter");
}

}  // namespace quelora
