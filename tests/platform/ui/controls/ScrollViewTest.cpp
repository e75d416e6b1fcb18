/*
 * Scrolls a horizontal strip by drag, fling, wheel, bar and selection, and measures how far its
 * content has moved. The view shows 400 of 2000 pixels, so scrolling ranges from 0 to 1600. Near
 * sits under the spot where most presses land, which lets the tests tell a click from a drag.
 */
#include "platform/ui/controls/ScrollView.h"

#include "platform/ui/controls/Button.h"
#include "support/InterfaceTest.h"

namespace quelora {

namespace {

/// A strip 400 wide over content 2000 wide, with a bar below it.
class ScrollViewTest : public InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        const std::string handle = R"({"name": "Handle", "RectTransform": {"AnchorMin": 0, "AnchorMax": 1}})";
        Build(ScrollNode({{100, 100}, {500, 200}}, {2000, 100},
                         R"("Horizontal": true, "Vertical": false, "Sensitivity": 50, "Bar": "/Bar")",
                         ButtonNode("Near", {{200, 0}, {400, 100}}) + ButtonNode("Far", {{1000, 0}, {1100, 100}})) +
              Node("Bar", {{100, 50}, {500, 70}},
                   R"("Image": {}, "Scrollbar": {"Handle": "Handle"}, )" + Children(handle)));
        At<Button>("View/Content/Near").OnClick.Subscribe(&_listener, [this] { ++_clicks; });
    }

    // The view's left edge is at x = 100, so the result grows as the content moves left.
    float Scrolled() const { return 100 - Area("View/Content").Min.x; }
    // Moves 30 pixels a frame and lets go without a pause, so the content still has speed at the
    // release.
    static void Fling() {
        Down({450, 150});
        for (const float x : {420, 390, 360}) Move({x, 150});
        Up();
    }

    int _clicks = 0;
};

TEST_F(ScrollViewTest, AShakyPressClicksButADragScrollsInstead) {
    Down({400, 150});
    // Only 6 pixels go along the strip. The 30 upwards do not count, since the view does not
    // scroll vertically.
    Move({394, 180});
    Up();
    EXPECT_EQ(_clicks, 1);
    EXPECT_EQ(Scrolled(), 0);

    Down({400, 150});
    Move({300, 150});
    // Holding still for half a second lets the speed die down, so that the release adds no glide
    // to the 100 pixels.
    Frames(30);
    Up();
    Frames(30);
    EXPECT_EQ(_clicks, 1);
    EXPECT_NEAR(Scrolled(), 100, 0.5);
}

TEST_F(ScrollViewTest, AFlingGlidesOnUntilItIsCaught) {
    Fling();
    Frames(10);
    // The drag covers just 90 pixels, so the rest comes from the glide.
    EXPECT_GT(Scrolled(), 200);
    Down({150, 150});
    const float caught = Scrolled();
    Frames(10);
    EXPECT_EQ(Scrolled(), caught);
}

TEST_F(ScrollViewTest, EndDragFreesThePointerForTheRestOfThePress) {
    Down({400, 150});
    At<ScrollView>("View").EndDrag();
    Move({200, 400});
    Up();
    EXPECT_EQ(Scrolled(), 0);
    Fling();
    EXPECT_GT(Scrolled(), 0);
}

TEST_F(ScrollViewTest, TheWheelMovesAStripAsFarAsItsEnds) {
    Move({400, 150});
    // One notch is 50 pixels, and negative ones scroll onwards: -2 gives 100, while -100 stops at
    // 1600.
    for (const auto& [notches, scrolled] : {std::pair{-2, 100}, {-100, 1600}, {1, 1550}, {100, 0}}) {
        Send(WheelEvent{Vec2(0, notches)});
        Frames(40);
        EXPECT_NEAR(Scrolled(), scrolled, 0.01) << notches;
    }
}

TEST_F(ScrollViewTest, TheBarMovesTheContentAndGoesWhenAllOfItFits) {
    // The handle takes a fifth of the bar, 80 pixels, so its centre travels from 140 to 460. At
    // 300 it is halfway, which is 800 of 1600.
    Down(Area("Bar/Handle").Center());
    Move({300, 60});
    Up();
    EXPECT_NEAR(Scrolled(), 800, 0.01);
    EXPECT_NEAR(Area("Bar/Handle").Center().x, 300, 0.01);

    At("View/Content").GetRect()->SetWidth(300);
    Frames(1);
    EXPECT_NEAR(Scrolled(), 0, 0.01);
    EXPECT_FALSE(At("Bar").IsActive());
}

TEST_F(ScrollViewTest, KeysBringAnEntryIntoSight) {
    At<Button>("View/Content/Near").FindNeighbour(Heading::Right)->Select();
    Frames(1);
    EXPECT_TRUE(Area("View").Contains(Area("View/Content/Far").Max));
}

}  // namespace

}  // namespace quelora
