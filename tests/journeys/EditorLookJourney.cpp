/*
 * Walks through the editor's panels and menus on three screen sizes, and at each stop checks that
 * the labels can be read and takes a picture. The stops build on one another within a single map,
 * so moving a step changes what the later pictures show.
 */
#include "editor/window/LevelBuilderUIWindow.h"
#include "journeys/EditorJourney.h"
#include "support/UnreadableLabels.h"

namespace quelora {
namespace {

class EditorLookJourney : public EditorJourney, public testing::WithParamInterface<Resolution> {
protected:
    void Look(const std::string& name) {
        Seconds(1);
        EXPECT_THAT(UnreadableLabels(), testing::IsEmpty()) << name;
        // The width alone tells the screens apart in the picture's name, so two sizes of the same
        // width would share one.
        Shot(fmt::format("editor-{}-{}", GetParam().Width, name));
    }
};

TEST_P(EditorLookJourney, EveryPanelAndMenuIsReadableAndWithinReach) {
    StartNewMap({.Size = GetParam()});
    Click("HideObjectives");
    Look("empty");

    const auto cottage = Place("Structures", "Cottage", {0, 0});
    Click("ToggleInsideButton");
    MakeObjective(*Place("SmallProps", "Key", {-0.5f, 0.5f}), "Under the bed");
    Hover(Area(Find("AddToolTipButton")).Center());
    Look("bar");

    Place("Characters", "Farmer", {-2, -2.5f});
    Look("first-handle");
    Drag(Area(Find("AddableWaypoint")).Center(), OnScreen({3, -2.5f}));
    // The handle is looked up again, because the first drag has used it and it now stands
    // elsewhere.
    Drag(Area(Find("AddableWaypoint")).Center(), OnScreen({2, -0.6f}));
    Hover(Area(Find("TopContent/Baker")).Center());
    Look("path");

    Click("TimeSelectionButton");
    Click("ColorSelectionButton");
    Look("periods-and-colours");
    Click("Sand/FillColor");
    Click("TimeSelectionButton");
    Click("SaveLoadButton");
    Look("files");

    for (const char* grip : {"LeftPanelButton", "RightPanelButton", "TopPanelButton"}) Click(grip);
    Look("put-away");
    EXPECT_FALSE(IsShown("PlayButton"));
    EXPECT_FALSE(IsShown("TimeSelectionButton"));
    for (const char* grip : {"LeftPanelButton", "RightPanelButton", "TopPanelButton"}) Click(grip);
    Place("Animals", "Sheep", {4, 1});
    // Cottage, key, farmer and sheep make four; the farmer's two path points do not count as
    // objects.
    EXPECT_EQ(Snapshot().size(), 4);
}

INSTANTIATE_TEST_SUITE_P(Screens, EditorLookJourney,
                         testing::Values(Resolution{1280, 720}, Resolution{1024, 768}, Resolution{2340, 1080}));

}  // namespace
}  // namespace quelora
