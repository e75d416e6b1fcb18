/*
 * Checks which control the arrow keys would reach and how a dropdown's popup list behaves. The
 * navigation tests ask FindNeighbour directly, so no key events are involved. The dropdown tests
 * add a control with eight options near the bottom of the screen and a button that its list
 * covers, then open it with real clicks. They share a record of the reported choices, and a click
 * that gets through to the button fails the test.
 */
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/graphics/Label.h"
#include "support/InterfaceTest.h"

namespace quelora {

namespace {

using testing::ElementsAre;

class NavigationTest : public InterfaceTest {
protected:
    // An empty string means that there is no neighbour in that direction.
    std::string Neighbour(std::string_view path, Heading heading) const {
        const Selectable* next = At<Selectable>(path).FindNeighbour(heading);
        return next ? next->Name() : "";
    }
};

TEST_F(NavigationTest, KeysKeepToRowsAndColumnsAndSkipWhatCannotBeUsed) {
    Build(ButtonNode("Wide", {{100, 500}, {700, 560}}) + ButtonNode("Left", {{100, 400}, {200, 460}}) +
          ButtonNode("Middle", {{350, 400}, {450, 460}}) + ButtonNode("Right", {{600, 400}, {700, 460}}) +
          ButtonNode("Low", {{100, 100}, {200, 160}}));
    // All three buttons of the row below overlap Wide's columns. Middle wins, as its centre is at
    // x = 400 like Wide's.
    EXPECT_EQ(Neighbour("Wide", Heading::Down), "Middle");
    EXPECT_EQ(Neighbour("Wide", Heading::Right), "");
    EXPECT_EQ(Neighbour("Left", Heading::Down), "Low");
    EXPECT_EQ(Neighbour("Right", Heading::Up), "Wide");
    EXPECT_EQ(Neighbour("Left", Heading::Right), "Middle");
    At<Button>("Middle").Interactable = false;
    EXPECT_EQ(Neighbour("Left", Heading::Right), "Right");

    // Explicit links replace the search by position: Up leads to Low although that lies below, and
    // the unset Down leads nowhere. Middle is still disabled from above, so Right passes over it.
    At<Button>("Left").Navigation = {.Mode = NavigationMode::Explicit,
                                     .Up = At<Button>("Low"),

                                     .Right = At<Button>("Middle")};
    EXPECT_EQ(Neighbour("Left", Heading::Up), "Low");
    EXPECT_EQ(Neighbour("Left", Heading::Down), "");
    EXPECT_EQ(Neighbour("Left", Heading::Right), "Right");
}

TEST_F(NavigationTest, KeysNeverReachBehindABlocker) {
    // Later siblings lie on top. The blocker fills the screen between the two buttons, so it
    // covers Behind but not Yes.
    Build(ButtonNode("Behind", {{100, 300}, {200, 360}}) + Node("Blocker", {{0, 0}, {1280, 720}}, R"("Image": {})") +
          ButtonNode("Yes", {{300, 300}, {400, 360}}));
    EXPECT_THAT(Selectable::All(), ElementsAre(&At<Button>("Yes")));
    EXPECT_EQ(Neighbour("Yes", Heading::Left), "");

    At<Button>("Behind").OnClick.Subscribe(&_listener, [] { ADD_FAILURE() << "submitted through the blocker"; });
    // Selecting the covered button directly gets round the navigation, so this proves that Submit
    // checks for a blocker too.
    At<Button>("Behind").Select();
    EventSystem::Submit();

    // No frame runs before the next question, so the answer has to follow the change at once.
    At("Blocker").SetActive(false);
    EXPECT_EQ(Neighbour("Yes", Heading::Left), "Behind");
}

class DropdownTest : public NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        // The list starts inactive, and the one child of its content is the pattern for the
        // options. At 50 pixels each, eight options take 400, twice the 200 that the list shows.
        const std::string list = R"({"name": "List", "active": false, "RectTransform": {"SizeDelta": 200}, "Image": {},
            "RectMask": {}, "ScrollView": {"Content": "Content"}, "children": [{"name": "Content",
              "RectTransform": {"AnchorMin": [0, 1], "AnchorMax": 1, "Pivot": [0, 1]},
              "VerticalLayoutGroup": {"ControlWidth": true}, "ContentSizeFitter": {"Vertical": true},
              "children": [{"RectTransform": {"SizeDelta": 50}, "Image": {}, "Button": {},
                "children": [{"rect": {}, "Label": {}}]}]}]})";
        Build(Node("Choice", {{100, 20}, {400, 70}},
                   R"("Image": {}, "Dropdown": {"Caption": "Text", "List": "List"}, )" +
                       Children(Node("Text", {}, R"("Label": {})") + list)) +
              ButtonNode("Other", {{100, 100}, {900, 200}}));
        At<Button>("Other").OnClick.Subscribe(&_listener, [] { ADD_FAILURE() << "clicked through the list"; });
        Choice().SetOptions({"a", "b", "c", "d", "e", "f", "g", "h"});
        Choice().OnValueChanged.Subscribe(&_listener, [this](int index) { _chosen.push_back(index); });
    }

    Dropdown& Choice() const { return At<Dropdown>("Choice"); }

    std::vector<int> _chosen;
};

TEST_F(DropdownTest, OpensOnScreenOverOtherControlsWithTheChoiceInSight) {
    // Silent, so 7 must not appear among the recorded choices.
    Choice().SetValueSilently(7);
    Click("Choice");
    // Below the control there are only 20 pixels, so the list opens above it, from 74 to 274 with
    // a gap of 4, and takes the control's width of 300.
    EXPECT_EQ(Area("DropdownPopup/List"), (Rect{{100, 74}, {400, 274}}));
    EXPECT_EQ(Selection(), "Option7");
    EXPECT_EQ(Neighbour("DropdownPopup/List/Content/Option7", Heading::Down), "");

    // Reachable without scrolling, because showing Option7 at the end of the list brings Options 4
    // to 7 into view.
    Click("DropdownPopup/List/Content/Option6");
    EXPECT_THAT(_chosen, ElementsAre(6));
    EXPECT_EQ(At<Label>("Choice/Text").Text, "g");
    EXPECT_EQ(Selection(), "Choice");
    EXPECT_FALSE(_root->Find("DropdownPopup"));
}

TEST_F(DropdownTest, ClosesWithoutAChoiceOnEscapeOnAClickBesideItAndWithItsWindow) {
    // The point (800, 150) is beside the list but on Other, so the closing click must not press
    // that button. Destroying the dropdown comes last, since the later rounds need it.
    const Action ways[] = {[] {
                               Press("Escape");
                               EXPECT_FALSE(Input::WasPressed(Key::Escape));
                           },
                           [] { Click(Vec2(800, 150)); }, [this] { At("Choice").Destroy(); }};
    for (const Action& close : ways) {
        Click("Choice");
        ASSERT_TRUE(Choice().IsOpen());
        close();
        // The popup hangs directly below the canvas, not below the dropdown, so it does not vanish
        // merely because its owner is destroyed. These frames give it time to go.
        Frames(2);
        EXPECT_FALSE(_root->Find("DropdownPopup"));
    }
    EXPECT_THAT(_chosen, ElementsAre());
}

}  // namespace

}  // namespace quelora
