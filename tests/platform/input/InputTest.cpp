/*
 * Checks how queued input events become the state of a frame, and how a Binding reads that state.
 * Events are pushed first and take effect in Input::BeginFrame, after which the tests ask for
 * touches, keys and positions. A key changes at most once in a frame; a second change waits for
 * the next, so quick clicks are not lost. Input is shared by the whole program and has to be reset
 * after each test.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include "platform/base/RunState.h"
#include "platform/input/Binding.h"

namespace quelora {
namespace {

class InputTest : public testing::Test {
protected:
    void TearDown() override { ResetRunState(); }

    // A call without events matters too: it brings in what the last frame held back and ends the
    // one-frame marks such as WasPressed.
    static void Frame(std::initializer_list<InputEvent> events = {}) {
        for (const InputEvent& event : events) Input::Push(event);
        Input::BeginFrame();
    }
    static Touch OnlyTouch() {
        EXPECT_EQ(Input::TouchCount(), 1);
        return Input::Touches().at(0);
    }
};

TEST_F(InputTest, AClickWithinOneFrameIsATouchThatBeginsWhereItWasPressedAndEndsInTheNext) {
    // The release must wait a frame, and what follows it waits as well. The touch therefore begins
    // at (10, 20), ends at (13, 24) with a Delta of (3, 4), and the move to (500, 500) shows one
    // frame later still.
    Frame({MouseMoveEvent{{10, 20}}, KeyEvent{Key::MouseLeft, true}, MouseMoveEvent{{13, 24}},
           KeyEvent{Key::MouseLeft, false}, MouseMoveEvent{{500, 500}}});
    EXPECT_EQ(OnlyTouch().Phase, TouchPhase::Began);
    EXPECT_EQ(OnlyTouch().Position, Vec2(10, 20));
    EXPECT_TRUE(Input::WasPressed(Key::MouseLeft));
    EXPECT_FALSE(Input::WasReleased(Key::MouseLeft));

    Frame();
    EXPECT_EQ(OnlyTouch().Phase, TouchPhase::Ended);
    EXPECT_EQ(OnlyTouch().Delta, Vec2(3, 4));
    EXPECT_EQ(Input::MousePosition(), Vec2(13, 24));
    EXPECT_TRUE(Input::WasReleased(Key::MouseLeft));

    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::MousePosition(), Vec2(500, 500));
    EXPECT_TRUE(Input::IsMouseInUse());
}

TEST_F(InputTest, TheFirstFingerIsThePrimaryButtonAndTheSecondIsNot) {
    using enum FingerEvent::Kind;
    Frame({FingerEvent{Down, 0, {1, 1}}, FingerEvent{Down, 1, {9, 9}}});
    EXPECT_TRUE(Input::WasPressed(Key::MouseLeft));
    EXPECT_FALSE(Input::IsMouseInUse());

    // The second finger goes from 9 to 10 to 12, and its Delta covers the whole frame, including
    // the way to where it was lifted. The mouse position and button stay with the first finger.
    Frame({FingerEvent{Move, 1, {10, 9}}, FingerEvent{Up, 1, {12, 9}}});
    EXPECT_EQ(Input::Touches().at(0).Phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::Touches().at(1).Delta, Vec2(3, 0));
    EXPECT_EQ(Input::MousePosition(), Vec2(1, 1));
    EXPECT_TRUE(Input::IsHeld(Key::MouseLeft));
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverything) {
    // The release comes in the same frame as the presses, so it is put off: the keys count as held
    // for this frame and are let go in the next.
    Frame({KeyEvent{Key::MouseLeft, true}, KeyEvent{Key::LeftAlt, true}, ReleaseAllEvent{}});
    EXPECT_TRUE(Input::IsHeld(Key::LeftAlt));
    Frame();
    EXPECT_EQ(OnlyTouch().Phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::WasReleased(Key::MouseLeft));
    EXPECT_FALSE(Input::IsHeld(Key::LeftAlt));
}

TEST_F(InputTest, AHeldKeyRepeatsForTypingButIsPressedOnce) {
    Frame({KeyEvent{Key::Backspace, true}});
    // A key that goes down again without having come up is a repeat. It joins the keystrokes in
    // the order of arrival, here after the typed "é", but is not a new press.
    Frame({TextEvent{"é"}, KeyEvent{Key::Backspace, true}});
    EXPECT_FALSE(Input::WasPressed(Key::Backspace));
    ASSERT_EQ(Input::Keystrokes().size(), 2u);
    EXPECT_EQ(Input::Keystrokes()[0].Text, "é");
    EXPECT_TRUE(Input::Keystrokes()[1].IsRepeat);
}

TEST_F(InputTest, AConsumedKeyIsHiddenUntilItIsPressedAgain) {
    Frame({KeyEvent{Key::Escape, true}});
    Input::Consume(Key::Escape);
    EXPECT_FALSE(Input::WasPressed(Key::Escape));
    // The release of a consumed key is hidden as well. The new press is its second change in this
    // frame, so it shows after the next Frame.
    Frame({KeyEvent{Key::Escape, false}, KeyEvent{Key::Escape, true}});
    EXPECT_FALSE(Input::WasReleased(Key::Escape));
    Frame();
    EXPECT_TRUE(Input::WasPressed(Key::Escape));
}

TEST_F(InputTest, ATouchpadsSliversAddUp) {
    // One sliver is held back and not lost: with the second the wheel reads 0.125, which the
    // binding doubles to 0.25. These fractions are exact in binary, so they can be compared with
    // ==.
    Frame({WheelEvent{{0, 0.0625f}}});
    EXPECT_EQ(Input::Wheel().y, 0);
    Frame({WheelEvent{{0, 0.0625f}}});
    EXPECT_EQ(Binding::Parse("Wheel*2")->Value(), 0.25f);
}

TEST_F(InputTest, ABindingNeedsItsOwnModifiers) {
    struct Case {
        const char* Bound;
        std::vector<Key> Held;
        bool Fires;
    };
    const Case cases[] = {
        {"Ctrl+Z", {Key::RightCtrl, Key::Z}, true},
        {"Ctrl+Z", {Key::Z}, false},
        {"Ctrl+Z", {Key::LeftCtrl, Key::LeftShift, Key::Z}, false},
        {"F", {Key::LeftCtrl, Key::F}, false},
        {"Up", {Key::LeftShift, Key::Up}, true},
        {"LeftCtrl", {Key::LeftCtrl}, true},
        {"MouseLeft", {Key::LeftCtrl, Key::MouseLeft}, true},
    };
    for (const auto& [bound, held, fires] : cases) {
        // Without this, keys held in one case would still be down in the next. The cases show that
        // Ctrl may be either one, that Ctrl blocks a plain F but not a mouse button, and that
        // Shift blocks Ctrl+Z but not an arrow key.
        ResetRunState();
        for (Key key : held) Input::Push(KeyEvent{key, true});
        Frame();
        EXPECT_EQ(Binding::Parse(bound)->WasPressed(), fires) << bound;
    }
}

TEST_F(InputTest, AStickCanBeAButton) {
    const Binding left = *Binding::Parse("PadLeftX*-1");
    Frame({PadAxisEvent{PadAxis::LeftX, -0.9f}});
    EXPECT_TRUE(left.WasPressed());
    // The stick sends nothing new and stays at -0.9, which the factor -1 makes 0.9: still held, so
    // not pressed again. Moved to 0.9 it gives -0.9, which lets the button go.
    Frame();
    EXPECT_FALSE(left.WasPressed());
    Frame({PadAxisEvent{PadAxis::LeftX, 0.9f}});
    EXPECT_TRUE(left.WasReleased());
}

TEST(BindingText, SurvivesBeingWrittenDownAndRefusesNonsense) {
    for (const char* text : {"Ctrl+Shift+Z", "Down*-1", "Wheel*0.5", "PadRightTrigger", "7"}) {
        EXPECT_EQ(Binding::Parse(text).value().ToString(), text);
    }
    // A factor must be a finite number with nothing after it, and a modifier needs a key.
    for (const char* text : {"", "Ctrl+", "Hyper+Z", "Z*", "Z*nan", "Z*1x"}) EXPECT_FALSE(Binding::Parse(text)) << text;
}

}  // namespace
}  // namespace quelora
