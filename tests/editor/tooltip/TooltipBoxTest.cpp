/*
 * Places the one shared tooltip box beside a control and checks where it stands, that its text
 * fits, and when it appears. The placement tests call PointerEnter directly and read the box back
 * without running a frame, while the hover test attaches a tooltip to the control and moves the
 * pointer. TooltipBox keeps its box and text in static members, so both routes end in the same
 * objects.
 */
#include "editor/tooltip/TooltipBox.h"

#include "platform/ui/graphics/Label.h"
#include "support/InterfaceTest.h"

namespace quelora {

namespace {

/// Ten characters, which make a box 160 wide.
constexpr auto TEXT = "little lil";

class TooltipBoxTest : public InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        Build(Node("SafeArea", {}, R"("tag": "")") + ButtonNode("Tool", {{600, 300}, {660, 340}}));
    }

    Rect BoxFor(Vec2 position, const std::string& text, bool isBottomLine, bool isTopLine) {
        At("Tool").SetPosition(position);
        TooltipBox::PointerEnter(At("Tool"), text, isBottomLine, false, "", isTopLine);
        return TooltipBox::TooltipBoxRect->WorldRect();
    }
    // The text may outlive the hover, so a hidden box counts as showing nothing.
    static std::string Shown() {
        return TooltipBox::TooltipBoxRect->IsActive() ? TooltipBox::TooltipBoxText->Text : "";
    }
};

TEST_F(TooltipBoxTest, StandsOnTheSideThatHasRoom) {
    const struct {
        Vec2 Control;
        bool IsBottomLine, IsTopLine;
        // Pivot is a fraction of the box, and Position is where that point of it must lie. With
        // pivot {1, 0.5} and position {840, 300}, a box 160 wide spans 680 to 840, left of a
        // control at 900.
        Vec2 Pivot, Position;
    } cases[] = {
        {{100, 50}, true, false, {0, 0}, {105, 110}},      {{400, 50}, true, false, {0.5f, 0}, {400, 90}},
        {{1200, 50}, true, false, {1, 0}, {1195, 90}},     {{400, 650}, false, true, {0.5f, 1}, {400, 610}},
        {{900, 650}, false, true, {0.5f, 1}, {900, 550}},  {{100, 300}, false, false, {0, 0.5f}, {160, 300}},
        {{900, 300}, false, false, {1, 0.5f}, {840, 300}},
    };
    for (const auto& example : cases) {
        const Rect box = BoxFor(example.Control, TEXT, example.IsBottomLine, example.IsTopLine);
        EXPECT_EQ(box.Width(), 160);
        EXPECT_EQ(box.Min + box.Size() * example.Pivot, example.Position) << example.Control.x;
    }
}

TEST_F(TooltipBoxTest, HoldsWideScriptsAndStaysOnScreenAtAnyScale) {
    for (const Resolution size : {Resolution{1024, 768}, {3840, 2160}}) {
        Screen::Resized(size);
        Frames(1);
        for (const Vec2 corner : {Vec2(10), Screen::Size() - Vec2(10)}) {
            // 0 is a control in neither line, 1 one in the bottom line, 2 one in the top line.
            for (const int line : {0, 1, 2}) {
                const Rect box = BoxFor(corner, "選択したオブジェクトを反転", line == 1, line == 2);
                // The margin of 0.01 forgives rounding when the box touches the edge of the
                // screen.
                const Rect screen{Vec2(-0.01f), Screen::Size() + Vec2(0.01f)};
                EXPECT_TRUE(screen.Contains(box.Min) && screen.Contains(box.Max)) << size.Width << " " << line;
                EXPECT_GE(TooltipBox::TooltipBoxText->GetRect()->Size().x,
                          TooltipBox::TooltipBoxText->PreferredWidth());
            }
        }
    }
}

TEST_F(TooltipBoxTest, AChangedTooltipGoesOffAtOnceAndShowsOnTheNextHover) {
    TooltipBox::AddTooltipToButton(At("Tool"), "YES", false, true, "InGame", false);
    Move(Area("Tool").Center());
    EXPECT_EQ(Shown(), "Yes");
    // The pointer is still on the control here. The box has to vanish without a frame, and the new
    // text needs the pointer to leave and enter again.
    TooltipBox::ChangeTooltipButton(At("Tool"), "plain", false, false, "", false);
    EXPECT_EQ(Shown(), "");
    Move({10, 10});
    Move(Area("Tool").Center());
    EXPECT_EQ(Shown(), "plain");
    At("Tool").SetActive(false);
    Frames(1);
    EXPECT_EQ(Shown(), "");
}

}  // namespace

}  // namespace quelora
