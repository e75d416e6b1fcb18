/*
 * Checks small interface behaviours: highlighting, hit tests, scrolling to the selection, a slider
 * moved by a key and a loading picture. Each test builds its objects from node text, then moves
 * the pointer, sends a key or selects something, and lets frames run where the effect needs them.
 * The results are read back from the components, so the objects must be built before they are
 * looked up by path.
 */
#include "frame/widgets/ButtonHighlight.h"
#include "frame/widgets/UIRaycast.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/graphics/Image.h"
#include "support/InterfaceTest.h"
#include "support/TemporaryFolder.h"

namespace quelora {

namespace {

class WidgetsTest : public InterfaceTest {
protected:
    /// A view 200 high over ten entries of 100, with `scroller` on it in place of its own following.
    void BuildList(const std::string& scroller) {
        std::string entries;
        // Entry 0 spans 900 to 1000 and so lies at the top, and entry 9 ends at 0.
        for (int i = 0; i < 10; ++i)
            entries += ButtonNode(std::to_string(i), {{0, 900 - 100 * i}, {200, 1000 - 100 * i}});
        Build(ScrollNode({{100, 100}, {300, 300}}, {200, 1000}, R"("FollowSelection": false)", entries, scroller));
    }
    // The scroll position carries over, so the calls within one test depend on their order.
    float ScrolledAfterSelecting(int entry) {
        At<Button>("View/Content/" + std::to_string(entry)).Select();
        Frames(2);
        return At("View/Content").GetRect()->AnchoredPosition.y;
    }
};

TEST_F(WidgetsTest, HoveringMovesTheSelectionOnlyWhileKeysHaveOne) {
    Build(ButtonNode("Lit", {{0, 0}, {100, 100}}, R"("ButtonHighlight": {})") +
          ButtonNode("Other", {{200, 0}, {300, 100}}) + Node("Field", {{400, 0}, {500, 100}}, R"("InputField": {})"));
    bool isLit = false;
    At<ButtonHighlight>("Lit").OnPointerEntered.Subscribe(&_listener, [&](SceneObject&) { isLit = true; });
    At<ButtonHighlight>("Lit").OnPointerExited.Subscribe(&_listener, [&](SceneObject&) { isLit = false; });

    // With nothing selected, or with an input field selected, hovering leaves the selection alone.
    // From another button it moves to the hovered one.
    for (const auto& [before, after] :
         {std::pair<std::string, std::string>{"", ""}, {"Field", "Field"}, {"Other", "Lit"}}) {
        Move({600, 600});
        EXPECT_FALSE(isLit);
        EventSystem::SetSelected(before.empty() ? nullptr : &At(before));
        Move({50, 50});
        EXPECT_TRUE(isLit);
        EXPECT_EQ(Selection(), after);
    }
    // The pointer still rests on the button, so its removal has to report the exit.
    At("Lit").Destroy();
    Frames(1);
    EXPECT_FALSE(isLit);
}

TEST_F(WidgetsTest, AHitNeedsTheNameAndTheComponentOnOneObject) {
    // The caption sticks out of its button. At x = 150 the pointer is over the caption alone, and
    // the hit has to be found through its parent.
    Build(ButtonNode("Save", {{0, 0}, {100, 100}}, Children(Node("Caption", {{0, 0}, {200, 100}}, R"("Image": {})"))));
    _root->AddComponent<UIRaycast>();
    Move({150, 50});
    EXPECT_TRUE(UIRaycast::CheckIfHit<Button>({"Load", "Save"}));
    EXPECT_FALSE(UIRaycast::CheckIfHit<Button>({"Caption"}));
    EXPECT_TRUE(UIRaycast::CheckIfOnSelectable());
    Move({600, 600});
    EXPECT_FALSE(UIRaycast::CheckIfHit<Button>({"Save"}));
    EXPECT_FALSE(UIRaycast::CheckIfOnSelectable());
}

TEST_F(WidgetsTest, AutoScrollMovesByTheOverlapAndItsPaddingOnADenseScreenToo) {
    Screen::Resized({2560, 1440});
    BuildList(R"("AutoScroll": {"scrollRect": ".", "content": "Content"})");
    EXPECT_FLOAT_EQ(ScrolledAfterSelecting(1), 0);
    // Entry 4 ends 500 below the top and the view is 200 high, which makes 300 and a padding of
    // 20. Going back up, entry 2 begins at 200, less the padding 180.
    EXPECT_FLOAT_EQ(ScrolledAfterSelecting(4), 320);
    EXPECT_FLOAT_EQ(ScrolledAfterSelecting(2), 180);
}

TEST_F(WidgetsTest, EnsureVisibleBringsTheSelectionToTheTopUnlessThePointerIsThere) {
    BuildList(R"("ScrollRectEnsureVisible": {})");
    EXPECT_FLOAT_EQ(ScrolledAfterSelecting(4), 400);
    // Entry 9 begins at 900, but content of 1000 in a view of 200 scrolls no further than 800.
    EXPECT_FLOAT_EQ(ScrolledAfterSelecting(9), 800);
    Move({200, 200});
    EXPECT_FLOAT_EQ(ScrolledAfterSelecting(0), 800);
}

TEST_F(WidgetsTest, AHeldKeyMovesTheSelectedSliderEveryFrame) {
    const TemporaryFolder preferences;
    ASSERT_TRUE(DataFolder::Open(preferences.Path()));
    Build(Node("Volume", {{0, 0}, {200, 40}},
               R"("Slider": {"MaxValue": 100}, "ControllerMoveScrolBar": {"SliderUI": ".", "ButtonSelected": "."})"));
    // The key goes down before the slider is selected, so the movement comes from holding it.
    Send(KeyEvent{Key::Right, true});
    At<Slider>("Volume").Select();
    Frames(5);
    EXPECT_EQ(At<Slider>("Volume").Value(), 5);
}

TEST_F(WidgetsTest, TheLoadingPictureStartsAgainEachSecond) {
    Build(Node("Ring", {}, R"("Image": {"FillAmount": 0}, "RefillLoadingImage": {"RefillImage": "."})"));
    // At sixty frames a second this is 1.47 seconds, so a fill that starts again stands near a
    // half, while one that did not would be full.
    Frames(88);
    EXPECT_NEAR(At<Image>("Ring").FillAmount, 0.5, 0.04);
}

}  // namespace

}  // namespace quelora
