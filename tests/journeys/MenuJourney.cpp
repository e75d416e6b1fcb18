/*
 * Drives the game's menus with clicks and keys and checks which windows open, what they offer and
 * whether their labels can be read. Where only the pause window matters, a test skips playing a
 * map: `Pause` sets the global state that tells the kinds of map apart and opens the window
 * directly. One test goes the long way through a real story instead, so that loading, resuming,
 * changing the map and quitting are exercised together.
 */
#include "frame/GameManager.h"
#include "frame/menus/IngamePauseUIWindow.h"
#include "frame/menus/MainMenuUIWindow.h"
#include "journeys/Journey.h"
#include "maps/LevelEditorSaveLoad.h"
#include "maps/records/MapInfo.h"
#include "online/DBManager.h"
#include "platform/device/Application.h"
#include "platform/text/Localization.h"
#include "platform/ui/controls/Button.h"
#include "support/UnreadableLabels.h"

namespace quelora {

namespace {

using testing::IsEmpty;

enum class MapKind { Story, Online, Editor };

class MenuJourney : public Journey {
protected:
    /// Over the main menu's map: the pause window asks only what kind of map it is.
    void Pause(MapKind kind) {
        // Tests call this several times in a row, and from the second call on the main menu is
        // already closed.
        MainMenuUIWindow::CloseIfOpen();
        GameManager::IsInMainMenu = false;
        // Two values tell the three kinds apart: `Editor` is the one with play mode off, `Online`
        // the one with map info, and `Story` has play mode on and no map info. Both are set on
        // each call, so one kind leaves nothing behind for the next.
        GameManager::Instance->IsInPlayMode = kind != MapKind::Editor;
        DBManager::CurrentMapInfo = kind == MapKind::Online ? std::make_shared<MapInfo>() : nullptr;
        IngamePauseUIWindow::OpenWindow();
        Seconds(0.5);
    }

    // Each name is followed by a space, the last one too, so the expected strings must end in a
    // space. Comparing the whole string checks the order of the buttons and rules out extra ones
    // as well.
    std::string Entries(std::string_view window) const {
        std::string names;
        for (const Button* button : Find(window).GetComponentsInChildren<Button>()) names += button->Name() + " ";
        return names;
    }
};

TEST_F(MenuJourney, TheSplashStaysForItsTimeAndUntilLoadingHasEnded) {
    StartWithoutWaiting();
    Seconds(1.9);
    Shot("splash");
    EXPECT_TRUE(IsShown("SplashScreen"));

    // The flag stands for a main menu that is still loading. The splash must then still be up at
    // 1.9 + 0.5 = 2.4 seconds, and go once the flag is cleared.
    LevelEditorSaveLoad::LoadingMainMenuScene = true;
    Seconds(0.5);
    EXPECT_TRUE(IsShown("SplashScreen"));
    LevelEditorSaveLoad::LoadingMainMenuScene = false;
    WaitUntilGone("SplashScreen");
    EXPECT_TRUE(IsOpen("MainMenuUIWindow"));
}

TEST_F(MenuJourney, TheMainMenuKeepsToTheLeftThirdAndAnswersKeys) {
    for (const Resolution size : {Resolution{1280, 720}, {1024, 768}, {2340, 1080}}) {
        Start({.Size = size});
        Shot("main-menu-" + std::to_string(size.Width));
        // Integer division rounds down, so at 1280 wide the third ends at 426.
        const Rect third{Vec2(0), Vec2(size.Width / 3, size.Height)};
        // The union equals `third` only if the panel sticks out on no side, which makes this a
        // test for containment.
        EXPECT_EQ(third.Union(Area(Find("CenterPanel"))), third);
    }
    // The checks from here on run in the last launch of the loop, at 2340 by 1080.
    EXPECT_EQ(Label("VersionText"), Application::Version());
    EXPECT_EQ(Selection(), "StartGameButton");
    Key("Down");
    EXPECT_EQ(Selection(), "EditorButton");
    Key("Up");
    Key("Enter");
    EXPECT_TRUE(IsOpen("StorySelectionUIWindow"));
    EXPECT_FALSE(IsOpen("MainMenuUIWindow"));
    Shot("stories");
    Key("Enter");
    EXPECT_TRUE(IsOpen("MapSelectionUIWindow"));
}

TEST_F(MenuJourney, EachStartIsCountedAndTheApplicationIdNamesTheStore) {
    using enum AndroidPlatform;
    int launches = 0;
    // The third id matches neither of the other two stores and must come out as `Google`.
    for (const auto& [id, store] :
         {std::pair{"com.tarnwell.quelora", Amazon}, {"com.tarnwell.quelorahuawei", Huawei}, {"org.other", Google}}) {
        StartWithoutWaiting({.Settings = fmt::format("application_id = '{}'", id)});
        EXPECT_EQ(GameManager::Instance->CurrentAndroidPlatform, store);
        // The three launches must read 1, 2 and 3, so the count has to outlast each new start
        // within the test.
        EXPECT_EQ(GameManager::Instance->AmountOfLaunches, ++launches);
    }
}

TEST_F(MenuJourney, ThePauseWindowOffersWhatSuitsTheMap) {
    Start();
    const std::pair<MapKind, std::string> cases[] = {
        {MapKind::Story, "ContinueButton ChooseMap OptionsButton QuitButton "},
        {MapKind::Online, "ContinueButton OnlineMap ReportMapButton OptionsButton QuitButton "},
        {MapKind::Editor, "ContinueButton CreateNewMapButton OptionsButton QuitButton SaveGameButton LoadGameButton "}};
    for (const auto& [kind, entries] : cases) {
        Pause(kind);
        EXPECT_EQ(Entries("IngamePauseUIWindow"), entries);

        const Vec2 options = Area(Find("OptionsButton")).Center();
        Hover(options);
        Shot("pause-" + std::to_string(static_cast<int>(kind)));
        EXPECT_NEAR(Area(Find("ArrowL")).Center().y, options.y, 1);
        EXPECT_NEAR(Area(Find("ArrowR")).Center().y, options.y, 1);
        // Takes the pointer off the button, so that the next kind's window does not open under it.
        Hover({10, 10});
    }
}

TEST_F(MenuJourney, APausedStoryGoesOnOrChangesItsMapOrEnds) {
    Start();
    // Expects a window with a `PlayButton` to be open, and ends with the loaded map paused.
    const auto playAndPause = [this] {
        Click("PlayButton");
        Frames(10);
        Shot("loading");
        WaitUntilLoaded();
        Key("Escape");
        Seconds(0.5);
    };
    Click("StartGameButton");
    Click("MainStory");
    playAndPause();
    Shot("pause-story");
    EXPECT_FALSE(IsOpen("ObjectiveUI"));
    // Enter is pressed without choosing a button first, so continuing must be what the pause
    // window has selected when it opens.
    Key("Enter");
    EXPECT_TRUE(IsOpen("ObjectiveUI"));
    EXPECT_FALSE(GameManager::IsInMenu);

    Key("Escape");
    Click("ChooseMap");
    playAndPause();
    Click("QuitButton");
    WaitUntilLoaded();
    EXPECT_TRUE(IsOpen("MainMenuUIWindow"));
}

TEST_F(MenuJourney, LeavingTheEditorAsksFirst) {
    Start();
    Pause(MapKind::Editor);
    Click("QuitButton");
    Click("No_Btn");
    EXPECT_TRUE(IsOpen("IngamePauseUIWindow"));

    Click("QuitButton");
    Click("Yes_Btn");
    WaitUntilLoaded();
    EXPECT_TRUE(IsOpen("MainMenuUIWindow"));
    EXPECT_FALSE(IsOpen("IngamePauseUIWindow"));
}

TEST_F(MenuJourney, TheMenusFollowEveryLanguageAndHaveRoomForIt) {
    Start();
    // Switches the language while the window is open and gives the labels one frame to follow. The
    // expected text comes from the same language, since `Translate` is asked after the switch. The
    // last language stays set when this returns, so the next window opens in it.
    const auto readInEveryLanguage = [this](std::string_view button, std::string_view term) {
        for (int i = 0; i < std::ssize(Localization::Languages()); ++i) {
            Localization::SetLanguage(i);
            Frames(1);
            EXPECT_EQ(Label(button), Localization::Translate(term));
            EXPECT_THAT(UnreadableLabels(), IsEmpty()) << Localization::CurrentCode();
        }
    };
    readInEveryLanguage("StartGameButton", "InGame/MENU_PLAY");
    // Each kind has its own set of buttons, so each must be checked for room.
    for (const MapKind kind : {MapKind::Story, MapKind::Online, MapKind::Editor}) {
        Pause(kind);
        readInEveryLanguage("ContinueButton", "InGame/PAUSE_CONTINUE");
    }
}

}  // namespace

}  // namespace quelora
