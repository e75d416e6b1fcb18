/*
 * Follows mouse and finger presses through buttons, a toggle and a slider, from the press to the
 * callback. SetUp lays the controls out at fixed places and gives both buttons a handler that
 * appends their name, so one string shows which were clicked and in what order. Between the steps
 * the tests destroy, move or disable controls to see what becomes of a press under way, the
 * selection and the look of a button.
 */
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/graphics/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "support/InterfaceTest.h"

namespace quelora {

namespace {

using testing::ElementsAre;
using Finger = FingerEvent::Kind;

// ON_A also lies on A's icon, so a press there hits the child and has to find its way up to the
// button.
constexpr Vec2 ON_A{150, 150}, ON_B{350, 150}, NOWHERE{900, 600};

class PointerTest : public InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        Build(
            ButtonNode("A", {{100, 100}, {200, 200}}, Children(Node("Icon", {{25, 25}, {75, 75}}, R"("Image": {})"))) +
            ButtonNode("B", {{300, 100}, {400, 200}}, R"("CanvasGroup": {})") +
            Node("Toggle", {{500, 100}, {600, 200}}, R"("Image": {}, "Toggle": {})") +
            Node("Slider", {{100, 300}, {300, 340}},
                 R"("Image": {}, "Slider": {"MaxValue": 100, "WholeNumbers": true, "Handle": "Handle"}, )" +
                     Children(Node("Handle", {{-20, 0}, {20, 40}}, R"("Image": {})"))));
        // The name is captured by value, because the loop variable is gone when a click arrives.
        for (const char* name : {"A", "B"})
            At<Button>(name).OnClick.Subscribe(&_listener, [=, this] { _clicks += name; });
    }

    std::string _clicks;
};

TEST_F(PointerTest, AButtonShowsEachStepOfAClickOnItsChild) {
    const Button& button = At<Button>("A");
    Move(ON_A);
    EXPECT_EQ(button.State(), ControlState::Hover);
    Down(ON_A);
    EXPECT_EQ(At<Image>("A").StateTint, button.Colors.Pressed);
    EXPECT_EQ(_clicks, "");
    Up();
    EXPECT_EQ(_clicks, "A");
    Move(NOWHERE);
    EXPECT_EQ(Selection(), "A");
    // A stays selected after the click, yet looks normal. The focused look appears only once
    // Select is called.
    EXPECT_EQ(button.State(), ControlState::Normal);
    At<Button>("A").Select();
    EXPECT_EQ(button.State(), ControlState::Focused);
}

TEST_F(PointerTest, APressThatEndsOnAnotherControlClicksNeither) {
    Down(ON_A);
    Move(ON_B);
    Up();
    EXPECT_EQ(_clicks, "");
}

TEST_F(PointerTest, AClickSurvivesTheControlBeingRebuiltAndMovedUnderIt) {
    Down(ON_A);
    At("A/Icon").Destroy();
    // A now spans y from 400 to 500, away from the resting pointer at 150. The click still counts,
    // as the pointer itself never left the control.
    At("A").GetRect()->AnchoredPosition.y += 300;
    Frames(2);
    Up();
    EXPECT_EQ(_clicks, "A");
}

TEST_F(PointerTest, AControlDestroyedUnderThePressIsForgotten) {
    Down(ON_A);
    At("A").Destroy();
    Frames(1);
    // Moving with the button still held makes the event system deal with the press whose target is
    // gone.
    Move(ON_A + Vec2(30, 0));
    Up();
    EXPECT_EQ(_clicks, "");
    EXPECT_EQ(Selection(), "");
}

TEST_F(PointerTest, APressOnNothingUsableClearsTheSelection) {
    // The disabled group makes B unusable but still solid: a press there clears the selection as
    // empty space does, while the pointer still counts as over the interface.
    At<CanvasGroup>("B").Interactable = false;
    for (const Vec2 place : {NOWHERE, ON_B}) {
        At<Button>("A").Select();
        Down(place);
        EXPECT_EQ(Selection(), "");
        EXPECT_EQ(EventSystem::IsPointerOverUI(0), place == ON_B);
        Up();
    }
    EXPECT_EQ(_clicks, "");
    EXPECT_EQ(At<Button>("B").State(), ControlState::Disabled);
}

TEST_F(PointerTest, OnlyTheFirstFingerPressesAndItLeavesNoHoverBehind) {
    Send(FingerEvent{Finger::Down, 0, ON_A});
    Send(FingerEvent{Finger::Down, 1, ON_B});
    EXPECT_TRUE(EventSystem::IsPointerOverUI(1));
    Send(FingerEvent{Finger::Up, 0, ON_A});
    // In the frame in which a finger lifts, the game can still ask whether it was over the
    // interface.
    EXPECT_TRUE(EventSystem::IsPointerOverUI(0));
    Send(FingerEvent{Finger::Up, 1, ON_B});
    EXPECT_EQ(_clicks, "A");
    EXPECT_EQ(At<Button>("A").State(), ControlState::Normal);
}

TEST_F(PointerTest, KeysSubmitOnlyWhenTheGameSaysSo) {
    At<Button>("A").Select();
    Press("Enter");
    // If Right moved the selection by itself, the Submit below would click B instead of A.
    Press("Right");
    EXPECT_EQ(_clicks, "");
    EventSystem::Submit();
    EXPECT_EQ(_clicks, "A");
}

TEST_F(PointerTest, AToggleReportsThePlayersChangesButNotSilentOnes) {
    std::vector<bool> values;
    At<Toggle>("Toggle").OnValueChanged.Subscribe(&_listener, [&](bool on) { values.push_back(on); });
    At<Toggle>("Toggle").SetOnSilently(true);
    // This turns the toggle off and selects it, so that the Submit after it has a target and turns
    // it on again.
    Click("Toggle");
    EventSystem::Submit();
    EXPECT_THAT(values, ElementsAre(false, true));
}

TEST_F(PointerTest, ASliderComesToAPressButItsHandleDoesNotJumpWhenTaken) {
    std::vector<float> values;
    At<Slider>("Slider").OnValueChanged.Subscribe(&_listener, [&](float value) { values.push_back(value); });
    // The track runs from x = 100 to 300, so 200 gives 50. The handle, 40 wide, is then centred
    // there, and the press at 215 takes it 15 off its centre. Moving to 235 puts the centre at
    // 220, which is 60, and 900 is held to 100. The press itself reports nothing, and height plays
    // no part.
    Click({200, 320});
    Down({215, 320});
    Move({235, 500});
    Move({900, 320});
    Up();
    EXPECT_THAT(values, ElementsAre(50, 60, 100));
}

}  // namespace

}  // namespace quelora
