/*
 * Plays small maps built in memory and checks what a find sets off: the marks and counters, the
 * stored progress, the camera, and the dialog at the end of the map. `Play` loads the row that
 * `Row` builds and then starts play mode with a story of two entries. Hints must be in `_hints`
 * before `Play`, because `Row` reads them while building. `FindObjective` moves the camera to an
 * object and taps it, and the waits that follow place each check before or after a step of the
 * celebration.
 */
#include "finding/bar/ObjectiveUI.h"
#include "finding/camera/CameraMovement.h"
#include "finding/interaction/InteractableObject.h"
#include "frame/GameManager.h"
#include "frame/common/Term.h"
#include "frame/windows/LoadingScreenUIWindow.h"
#include "journeys/Journey.h"
#include "maps/LevelData.h"
#include "maps/LevelEditorSaveLoad.h"
#include "maps/ObjectivesSaveLoad.h"
#include "maps/UniqueIdentificationComponent.h"
#include "online/DBManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/controls/Button.h"
#include "support/UnreadableLabels.h"

namespace quelora {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// `Row` takes these in order through `at`, so a map can have at most 20 objectives; one more would
// throw.
constexpr std::array THINGS{"Key",     "Crown",  "Cheese", "Lute",   "Boot",    "Goblet",   "Hammer",
                            "Lantern", "Loaf",   "Pie",    "Potion", "Purse",   "Scroll",   "Shield",
                            "Turnip",  "Helmet", "Jug",    "Candle", "Pretzel", "Hourglass"};

/// Plays a row of objectives, named from "0", as a map of a story of two. The second map needs two finds.
class ObjectivesJourney : public Journey {
protected:
    void Play(int objectives, const std::string& map = "First") {
        auto story = std::make_shared<LevelData>();
        for (const std::string name : {"First", "Last"}) {
            auto& entry = story->LevelCollection.emplace_back();
            entry.FileName = name;
            entry.DisplayName = "Test-" + name;
            entry.TranslationKey = "OK";
            // Two finds in "First" open "Last", which is why one find there reads "1/2" on the
            // lock.
            entry.RequiredFinds = name == "Last" ? 2 : 0;
            entry.ObjectivesInMap = objectives;
        }
        GameManager& game = *GameManager::Instance;
        LoadingScreenUIWindow::OpenWindow("", false);
        const RoutineHandle loading = game.StartRoutine(LevelEditorSaveLoad::ReplaceMap(Row(objectives), false));
        // The objects must be in the scene before play mode starts, so the routine that replaces
        // the map is run to its end first.
        RunUntil("the map", [&] { return !loading.IsRunning(); });
        game.IsInPlayMode = true;
        game.StartRoutine(game.StartPlayMode(story, map));
        WaitUntilLoaded();
    }

    SaveInfo Row(int objectives) const {
        SaveInfo map;
        for (int i = 0; i < objectives; ++i) {
            const Template thing(std::string("LevelEditorObjects/MiddleAges/") + THINGS.at(i));
            SaveObjectSpecificData placed;
            placed.ObjectName = std::to_string(i);
            placed.IsObjective = true;
            // The row runs to the right from x = -4 in steps of 2: object 2 lies at 0 and object
            // 19 at 34.
            placed.Location = {static_cast<float>(i) * 2 - 4, 0};
            // Object 1 is mirrored and twice as large. Its button must keep the mirroring but not
            // the size, so a scale of -2 becomes (-1, 1) on the image.
            placed.Scale = i == 1 ? -2 : 1;
            // Objects beyond the end of `_hints` keep the default tooltip, so a test lists only
            // the hints it needs.
            if (i < std::ssize(_hints)) std::tie(placed.TooltipInfo, placed.HasTranslationKey) = _hints[i];
            map.ObjectsSavingList.push_back(
                {thing.Root()->GetComponent<UniqueIdentificationComponent>()->IdentificationNumber, {placed}});
        }
        return map;
    }

    // Looked up anew on each call, since every `Play` replaces the objects of the map.
    static SceneObject& Objective(int index) {
        return ObjectiveManager::Instance->ObjectiveObjects.at(index).ObjectiveToFind->Object();
    }
    static SceneObject& ButtonOf(int index) { return *ObjectiveUI::ActiveUIWindow->ObjectivesUIList.at(index); }
    void FindObjective(int index) {
        // The row is wider than the view, so the object has to be brought on screen before it can
        // be tapped.
        CameraMovement::Instance->SetCameraPosition(Objective(index).Position(), false);
        Tap(Objective(index));
    }

    // For each object from "0" on, the hint's text and whether that text is a translation key.
    std::vector<std::pair<std::string, bool>> _hints;
};

TEST_F(ObjectivesJourney, AFindIsCheeredTickedAndStoredOnce) {
    Start();
    Play(3);
    FindObjective(1);
    // The second tap on the same object must change nothing: one mark, "1/3" and a single stored
    // name.
    FindObjective(1);
    EXPECT_EQ(FindAll("UI_Found").size(), 1);
    EXPECT_EQ(Label("CompletedObjectiveLabel"), "1/3");
    EXPECT_EQ(Label("LockInfo"), "1/2");
    EXPECT_THAT(FindAll("Tick"), ElementsAre(ButtonOf(1).Find("Tick")));
    // Progress is stored under the map's display name and lists object names, so the object at
    // index 1 appears as "1".
    EXPECT_THAT(ObjectivesSaveLoad::CollectCompletedObjectives("Test-First"), ElementsAre("1"));
    EXPECT_EQ(ButtonOf(1).Find("Image")->LocalScale, Vec2(-1, 1));

    Click("MenuButton");
    Frames(2);
    EXPECT_FALSE(IsShown("UI_Found"));
    Key("Escape");
    WaitFor("Tick");
    EXPECT_EQ(Label("CompletedObjectiveLabel"), "1/3");
}

TEST_F(ObjectivesJourney, TheNextMapsButtonWorksOnceItsLockHasFallen) {
    Start();
    Play(3);
    FindObjective(0);
    FindObjective(1);
    // The lock takes its time to fall: with both finds made, the button is still dead after 2
    // seconds and must work after 3.
    Seconds(2);
    EXPECT_FALSE(Find("NextLevelButton").GetComponent<Button>()->IsInteractable());
    Seconds(1);
    EXPECT_FALSE(IsShown("LockV2"));
    Click("NextLevelButton");
    EXPECT_TRUE(Shows(Term("CONTINUE_TO_NEXT_LEVEL")));
}

TEST_F(ObjectivesJourney, AButtonShowsItsHint) {
    std::string story;
    while (story.size() < 200) story += "It lies beside the well. ";
    // In order: markup that must appear as written, an empty hint that is replaced by a message, a
    // key that is shown as itself, and a long text of eight sentences of 25 characters, 200 in
    // all.
    _hints = {{"<b>plain</b>", false}, {"", false}, {"NO_CATEGORY", true}, {story, false}};
    Start();
    Play(4);
    int index = 0;
    for (const std::string& shown : {_hints[0].first, std::string("No hint available."), _hints[2].first, story}) {
        Click(ButtonOf(index++));
        EXPECT_EQ(Label("ObjectiveTooltipText"), shown);
        EXPECT_THAT(UnreadableLabels(), IsEmpty());
    }
    // Asking for hints must not count as finding anything.
    EXPECT_FALSE(IsShown("UI_Found"));
    Click("ObjectiveTooltip");
    EXPECT_FALSE(IsShown("ObjectiveTooltip"));
}

TEST_F(ObjectivesJourney, TheButtonOfAFindLeadsBackToItButNotTwiceInARow) {
    Start();
    Play(8);
    FindObjective(2);
    Seconds(3);
    const auto cameraAfterClick = [&] {
        CameraMovement::Instance->SetCameraPosition({2, 0}, false);
        Click(ButtonOf(2));
        return Camera::Main()->Object().Position().x;
    };
    // The camera is put at x = 2 before each click. The first click takes it to object 2 at x = 0;
    // the second leaves it at 2, and neither adds another mark.
    EXPECT_EQ(cameraAfterClick(), 0);
    EXPECT_EQ(cameraAfterClick(), 2);
    EXPECT_EQ(FindAll("UI_Found").size(), 1);
}

TEST_F(ObjectivesJourney, ALongStripScrollsToEachFind) {
    Start({.Size = {1024, 768}});
    Play(20);
    // The order makes the strip scroll far to the right, back to the left and to the right again.
    // Each time the whole button must lie within the width of 1024.
    for (const int index : {19, 3, 16}) {
        FindObjective(index);
        Seconds(2.2);
        EXPECT_GT(Area(ButtonOf(index)).Min.x, 0) << index;
        EXPECT_LT(Area(ButtonOf(index)).Max.x, 1024) << index;
    }
}

TEST_F(ObjectivesJourney, TheLastFindOffersTheNextMapOrAtTheStorysEndTheMenu) {
    Start();
    for (const auto& [map, offer] : {std::pair{"First", "NEXT_LEVEL"}, {"Last", "MAIN_MENU"}}) {
        Play(1, map);
        // `offer` is a plain character pointer, so one side is made a `std::string` to compare the
        // text and not the addresses.
        EXPECT_EQ(IsShown("NextLevelButton"), offer == std::string("NEXT_LEVEL"));
        FindObjective(0);
        // The dialog must not be there after 0.8 seconds but must be after 1.6, with the offered
        // way on already selected.
        Seconds(0.8);
        EXPECT_FALSE(GameManager::IsDialogOpen());
        Seconds(0.8);
        EXPECT_FALSE(IsShown("BottomBar"));
        EXPECT_EQ(Label(Selection()), Term(offer));
        // Declining stays on the finished map, where the ticks come back.
        Click("No_Btn");
        WaitFor("Tick");
    }
}

TEST_F(ObjectivesJourney, TheEndOfTheMapWaitsForAPlayerWhoPaused) {
    Start();
    Play(1);
    FindObjective(0);
    // Pausing right after the last find comes before the dialog is due. It must hold off for as
    // long as the pause lasts, then appear within 5 frames of the player's return.
    Key("Escape");
    Seconds(2);
    EXPECT_FALSE(GameManager::IsDialogOpen());
    Key("Escape");
    Frames(5);
    EXPECT_TRUE(Shows(Term("ALL_OBJECTIVES_FOUND_TEXT")));
}

TEST_F(ObjectivesJourney, AnOnlineMapFinishedWhileSignedOutSaysSoAtOnce) {
    Start();
    // Map info is what makes this an online map, and it is set before play mode starts. Nobody
    // signs in here, so the message must follow the tap with no wait in between.
    DBManager::CurrentMapInfo = std::make_shared<MapInfo>();
    Play(1);
    EXPECT_FALSE(IsShown("NextLevelButton"));
    FindObjective(0);
    EXPECT_TRUE(Shows(Term("OFFLINE_NO_VOTE_ERROR_TEXT")));
}

}  // namespace

}  // namespace quelora
