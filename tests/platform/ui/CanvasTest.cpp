/*
 * Builds interfaces from JSON under one canvas and checks where things land, what a ray hits and
 * what is drawn. Build lays everything out once; a test that later changes a text or the screen
 * calls LayoutAll again before it reads the areas. At the fixture's screen of 1280 by 720 one unit
 * is one pixel, so sizes in the JSON can be compared with pixels directly.
 */
#include "platform/ui/graphics/Canvas.h"

#include <gmock/gmock.h>

#include "platform/base/Time.h"
#include "platform/device/Screen.h"
#include "platform/render/SpriteBatch.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/storage/DataNode.h"
#include "platform/ui/graphics/Animator.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Label.h"

namespace quelora {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 CENTRE{640, 360};

class CanvasTest : public testing::Test {
protected:
    void SetUp() override { Screen::Resized({1280, 720}); }
    void TearDown() override {
        Scene::Clear();
        ResetRunState();
    }

    void Build(const std::string& children) {
        const std::string json = R"({"rect": {}, "Canvas": {}, "children": [)" + children + "]}";
        _root = Scene::Instantiate(*Template::Read(DataNode::Parse(json, "test")));
        Canvas::LayoutAll();
    }

    SceneObject& At(std::string_view path) { return *Ref<SceneObject>(_root->Find(path)); }
    Rect Area(std::string_view path) { return At(path).GetRect()->WorldRect(); }

    static std::vector<std::string> HitsAt(Vec2 pixel) {
        std::vector<std::string> names;
        for (const Graphic* hit : Canvas::Raycast(pixel)) names.push_back(hit->Name());
        return names;
    }

    static std::vector<SpriteBatch::Call> Draw() {
        SpriteBatch batch;
        batch.Begin(Screen::Size(), {});
        Canvas::DrawAll(batch);
        return batch.Calls();
    }

    static void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            Time::BeginFrame(0.25);
            Scene::RunFrame();
        }
    }

    Ref<SceneObject> _root;
};

TEST_F(CanvasTest, CoversEveryScreenWithAtLeastTheReferenceSize) {
    Build("");
    // The smaller of the two ratios to 1280 by 720 sets the scale: 1024 / 1280 = 0.8 is below 768
    // / 720, so the canvas is 1280 wide and 768 / 0.8 = 960 high.
    const std::pair<Resolution, Vec2> cases[] = {
        {{1024, 768}, {1280, 960}}, {{2340, 1080}, {1560, 720}}, {{2560, 1440}, {1280, 720}}};
    for (const auto& [screen, units] : cases) {
        Screen::Resized(screen);
        Canvas::LayoutAll();
        EXPECT_LT(Distance(_root->GetRect()->Size(), units), 0.01);
        EXPECT_LT(Distance(_root->GetRect()->WorldRect().Min, Vec2(0)), 0.01);
        EXPECT_LT(Distance(_root->GetRect()->WorldRect().Max, Screen::Size()), 0.01);
    }
}

TEST_F(CanvasTest, RaysMeetTheFrontFirstAndRespectMasksAndSwitches) {
    Build(R"({"name": "Mask", "rect": {"size": 100}, "RectMask": {}, "children": [
                {"name": "Lifted", "rect": {"size": 400}, "Image": {},
                 "Canvas": {"OverrideSorting": true, "SortingOrder": 1}},
                {"name": "Masked", "rect": {"size": 400}, "Image": {}}]},
             {"name": "Later", "rect": {"size": 100}, "Image": {}},
             {"name": "Ghost", "rect": {"size": 100}, "Image": {}, "CanvasGroup": {"BlocksRaycasts": false}})");
    // Lifted comes first for its sorting order, and Later lies over Masked because it follows in
    // the tree. Ghost is missing, as its group lets rays through.
    EXPECT_THAT(HitsAt(CENTRE), ElementsAre("Lifted", "Later", "Masked"));
    // This point lies outside the mask, which reaches 50 to each side of the centre. Masked is cut
    // off there, while a canvas of its own lets Lifted escape the mask.
    EXPECT_THAT(HitsAt(CENTRE + 100.0f), ElementsAre("Lifted"));

    // Hides the children too, Lifted included, in spite of its own canvas.
    At("Mask").Visible = false;
    EXPECT_THAT(HitsAt(CENTRE), ElementsAre("Later"));
    _root->GetComponent<Canvas>()->ReceivesRaycasts = false;
    EXPECT_THAT(HitsAt(CENTRE), IsEmpty());
}

TEST_F(CanvasTest, AFilledImageCoversItsShareOfTheRectangle) {
    Build(R"({"name": "Bar", "rect": {"size": [200, 100]}, "Image": {"FillAmount": 0.25}})");
    const auto covered = [] {
        // A copy, because the calls returned by Draw are gone after this statement.
        const std::vector<SpriteBatch::Vertex> vertices = Draw().at(0).Vertices;
        Rect area{vertices[0].Pixel, vertices[0].Pixel};
        for (const auto& vertex : vertices) area = area.Union({vertex.Pixel, vertex.Pixel});
        return area;
    };
    // The bar spans 540 to 740, and a quarter of its width of 200 is 50.
    EXPECT_EQ(covered(), (Rect{{540, 310}, {590, 410}}));
    At("Bar").GetComponent<Image>()->Fill = FillMethod::Radial;
    // A quarter turn about the centre fills just the quadrant with the larger x and y.
    EXPECT_EQ(covered(), (Rect{CENTRE, {740, 410}}));
}

TEST_F(CanvasTest, ALabelIsPaintedAgainOnlyWhenItsLookChanges) {
    Build(R"({"name": "Text", "rect": {"size": [200, 40]}, "Label": {"Text": "Sheep"}})");
    Label& label = *At("Text").GetComponent<Label>();
    const Texture* first = Draw().at(0).Pictures.at(0);
    const float shorter = first->Size().x;
    label.GetRect()->AnchoredPosition += 10.3f;
    label.Color.a = 0.5f;
    // The same texture address shows that moving and fading reuse the picture.
    EXPECT_EQ(Draw().at(0).Pictures.at(0), first);

    label.Text = "Sheep and goats";
    const float longer = Draw().at(0).Pictures.at(0)->Size().x;
    EXPECT_GT(longer, shorter);

    Screen::Resized({2560, 1440});
    Canvas::LayoutAll();
    // The canvas scale is now 2, so the text is painted with twice the pixels instead of being
    // stretched.
    EXPECT_NEAR(Draw().at(0).Pictures.at(0)->Size().x, 2 * longer, 8);
}

TEST_F(CanvasTest, ASheetGrowsWithItsTextAndShrinksAgain) {
    Build(R"({"name": "Sheet", "rect": {}, "ContentSizeFitter": {"Horizontal": true, "Vertical": true},
              "VerticalLayoutGroup": {"Padding": 10, "Spacing": 5, "ControlWidth": true, "ControlHeight": true},
              "children": [{"name": "Text", "rect": {}, "Label": {"Text": "Hi"}, "LayoutElement": {"MaxWidth": 200}},
                           {"name": "Hidden", "active": false, "rect": {"size": 500}},
                           {"name": "Buttons", "rect": {"size": 40}}]})");
    const Rect small = Area("Sheet");
    Label& label = *At("Sheet/Text").GetComponent<Label>();
    label.Text = "A question that needs several lines before it is asked";
    Canvas::LayoutAll();
    // The width is the 200 allowed for the text plus 10 of padding on each side. The height adds
    // 20 of padding, 40 for the buttons and one gap of 5; the inactive node counts for nothing.
    EXPECT_EQ(Area("Sheet").Size(), Vec2(220, label.PreferredHeight() + 65));
    EXPECT_EQ(label.Shaped().FontSize(), label.FontSize);
    EXPECT_EQ(Area("Sheet/Buttons").Min, Area("Sheet").Min + 10.0f);

    label.Text = "Hi";
    Canvas::LayoutAll();
    EXPECT_EQ(Area("Sheet"), small);
}

TEST_F(CanvasTest, ARowSharesWhatIsLeftAndAGridTakesTheColumnsThatFit) {
    Build(R"({"name": "Row", "rect": {"size": [400, 50]}, "HorizontalLayoutGroup": {"ControlWidth": true},
              "children": [{"rect": {"size": 100}},
                           {"name": "One", "rect": {}, "LayoutElement": {"FlexibleWidth": 1}},
                           {"name": "Two", "rect": {}, "LayoutElement": {"FlexibleWidth": 2}}]},
             {"name": "Grid", "rect": {"size": [250, 0]}, "ContentSizeFitter": {"Vertical": true},
              "GridLayoutGroup": {"CellSize": [100, 40], "Spacing": 10},
              "children": [{"name": "First", "rect": {}}, {"rect": {}}, {"name": "Third", "rect": {}}]})");
    // After the fixed 100 there are 300 left, shared 1 to 2 as 100 and 200.
    EXPECT_EQ(Area("Row/One").Width(), 100);
    EXPECT_EQ(Area("Row/Two").Max.x, Area("Row").Max.x);
    // Two columns need 100 + 10 + 100 = 210 of the 250, a third would need 320. Three cells
    // therefore make two rows, 40 + 10 + 40 = 90 high, and the third starts 50 below the first.
    EXPECT_EQ(Area("Grid").Height(), 90);
    EXPECT_EQ(Area("Grid/Third").Min, Area("Grid/First").Min - Vec2(0, 50));
}

TEST_F(CanvasTest, AClipMovesANodeFromWhereverCodePutsIt) {
    Build(R"({"name": "Node", "rect": {}, "Animator": {"Clips": {
                "Hop": {"Tracks": [{"Y": [0, 20, 0]}], "Next": "Grow"},
                "Grow": {"Tracks": [{"Scale": [1, 2]}]}}}})");
    At("Node").GetComponent<Animator>()->SetTrigger("Hop");
    Run(2);
    // Two frames of a quarter second reach the middle value of the track.
    EXPECT_EQ(At("Node").LocalPosition(), Vec2(0, 20));
    At("Node").GetRect()->AnchoredPosition.x = 30;
    Run(10);
    // The clip adds its offset to the position that code sets, so x = 30 survives and y returns to
    // 0. Next has meanwhile started Grow, whose last scale stays.
    EXPECT_EQ(At("Node").LocalPosition(), Vec2(30, 0));
    EXPECT_EQ(At("Node").LocalScale, Vec2(2));
}

}  // namespace

}  // namespace quelora
