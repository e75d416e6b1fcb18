/*
 * Works the editor's save and load windows as a player does, with clicks and keys, and then checks
 * the messages, the files in the maps folder and the map in the scene. The helpers bring up a
 * window and wait for it, while SaveAs ends with the click on Save, so each test deals with the
 * complaint, the question or the closing window that follows. Maps from PutMap hold a single
 * object, whose catalogue number tells which file was loaded or overwritten.
 */
#include <filesystem>

#include "finding/camera/CameraMovement.h"
#include "journeys/EditorJourney.h"
#include "platform/audio/AudioSource.h"
#include "support/UnreadableLabels.h"

namespace quelora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SaveAndLoadJourney : public EditorJourney {
protected:
    void OpenSaveWindow() {
        // Brings up the pause window, which has the save button, so this starts from the editor
        // with no other window open.
        Key("Escape");
        Click("SaveGameButton");
        WaitFor("SaveFileNameInput");
    }

    void SaveAs(const std::string& name) {
        Click("SaveFileNameInput");
        Key("Ctrl+A");
        // Typing would replace the selection by itself, but an empty name types nothing, and the
        // old name would stay in the field.
        Key("Backspace");
        if (!name.empty()) Type(name);
        Click("SaveUIWindowMobile/SaveButton");
    }

    // Starts from the main menu, unlike the ways into the load window from a map being edited.
    void OpenLoadWindow() {
        Click("EditorButton");
        Click("LayoutGroup/LoadButton");
        WaitFor("LoadScrollView");
    }

    void PutMap(const std::string& file, int objectId) {
        Put(MapPath(file), RecordEnvelope::Encode(SaveInfo{.ObjectsSavingList = {{objectId, {{"0"}}}}}));
    }

    void EditVillage() {
        Edit({{CRATE, {{"0"}}}});
        // The tutorial comes up only the first time, and has to be closed before the test can go
        // on to other windows.
        if (IsOpen("EditorTutorialWindow")) Key("Space");
    }

    std::vector<std::string> MapFiles() const { return Files::List(MapPath("")); }
};

TEST_F(SaveAndLoadJourney, OnlyASoundNameIsSaved) {
    EditVillage();
    OpenSaveWindow();
    // What decides the complaint is whether anything can be seen: blanks alone count as no name,
    // while a visible name with a blank or an invisible character at either end is an invalid one.
    const std::pair<std::string, const char*> refused[] = {
        {"", "NO_FILE_SELECTED_TEXT"},
        {"Four", "INVALID_FILE_NAME_TEXT"},
        {std::string(26, 'a'), "INVALID_FILE_NAME_TEXT"},
        {" Harbour", "INVALID_FILE_NAME_TEXT"},
        {"../Harbour", "INVALID_FILE_NAME_TEXT"},
        {"Shit town", "INVALID_FILE_NAME_TEXT"},
        {"My AutoSave map", "AUTOSAVE_FILE_NAME_NOT_ALLOWED_TEXT"},
        // Nothing that can be seen, though long enough.
        {"\u3000\u3000\u3000\u3000\u3000", "NO_FILE_SELECTED_TEXT"},
        {"\u00a0\u200b\u3164\ufeff\u2060", "NO_FILE_SELECTED_TEXT"},
        {"Harbour\u00a0", "INVALID_FILE_NAME_TEXT"},
        {"\u2003Harbour", "INVALID_FILE_NAME_TEXT"},
        {"Harbour\u200d", "INVALID_FILE_NAME_TEXT"},
    };
    for (const auto& [name, complaint] : refused) {
        SaveAs(name);
        EXPECT_EQ(Label("ConfirmationText"), Term(complaint)) << name;
        // The save window stays open behind the message, so the next name can be typed right after
        // this.
        Click("OK_Btn");
    }
    EXPECT_THAT(MapFiles(), ElementsAre("Village.quelora"));

    // Letters beyond ASCII are fine, and so is a space between visible characters.
    SaveAs("Гавань 2");
    WaitUntilGone("SaveFileNameInput");
    EXPECT_THAT(MapFiles(), ElementsAre("Village.quelora", "Гавань 2.quelora"));
    EXPECT_TRUE(IsOpen("LevelBuilderUIWindow"));
}

TEST_F(SaveAndLoadJourney, AnotherMapIsOverwrittenOnlyAfterAYes) {
    PutMap("Harbour.quelora", KEY);
    const auto before = Files::Read(MapPath("Harbour.quelora"));
    EditVillage();
    OpenSaveWindow();
    Click("Map Harbour");
    EXPECT_THAT(UnreadableLabels(), IsEmpty());
    Shot("save-window");

    Click("SaveUIWindowMobile/SaveButton");
    // A no leads back to the save window with Harbour still chosen, so Save can be clicked again
    // below.
    Click("No_Btn");
    EXPECT_EQ(Files::Read(MapPath("Harbour.quelora")), before);

    Click("SaveUIWindowMobile/SaveButton");
    Click("Yes_Btn");
    const auto saved = Files::Read(MapPath("Harbour.quelora")).and_then(RecordEnvelope::Decode<SaveInfo>);
    // The file held a key before, and the village holds a crate, so a crate shows that the village
    // was written over it.
    EXPECT_EQ(saved.value().ObjectsSavingList.at(0).ObjectId, CRATE);
}

TEST_F(SaveAndLoadJourney, AChosenMapIsOverwrittenWhenTheFieldShowsNothing) {
    PutMap("Harbour.quelora", KEY);
    EditVillage();
    OpenSaveWindow();
    Click("Map Harbour");
    // With no map chosen, these same blanks are refused as no name; here the chosen Harbour is
    // taken instead, and the question about overwriting it follows.
    SaveAs("\u00a0\u00a0\u00a0\u00a0\u00a0");
    Click("Yes_Btn");
    WaitUntilGone("SaveFileNameInput");
    EXPECT_THAT(MapFiles(), ElementsAre("Harbour.quelora", "Village.quelora"));
    EXPECT_EQ(GameManager::Instance->CurrentLevelName, "Harbour");
}

TEST_F(SaveAndLoadJourney, OneEscapeLeavesTheSaveWindowAsItLeavesTheLoadWindow) {
    EditVillage();
    // In the second round the field has text and the focus, and Escape must still close the window
    // at the first press.
    for (const bool hasTyped : {false, true}) {
        SCOPED_TRACE(hasTyped);
        OpenSaveWindow();
        if (hasTyped) Type("Harb");
        Key("Escape");
        Frames(2);
        EXPECT_FALSE(IsOpen("SaveUIWindow"));
        EXPECT_TRUE(IsOpen("LevelBuilderUIWindow"));
    }
    EXPECT_THAT(MapFiles(), ElementsAre("Village.quelora"));
}

TEST_F(SaveAndLoadJourney, AfterAFailedSaveThePlayerCanTryAgain) {
    EditVillage();
    // A folder with the name of the map file makes writing that file fail.
    std::filesystem::create_directory(MapPath("Harbour.quelora"));
    OpenSaveWindow();
    SaveAs("Harbour");
    EXPECT_EQ(Label("ConfirmationText"), Term("UNABLE_TO_SAVE_MAP_WRITE_FAIL_TEXT"));
    // Takes the one error that the failed write reports, besides checking that there is just one.
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(GameManager::Instance->CurrentLevelName, "Village");

    Click("OK_Btn");
    SaveAs("Second try");
    EXPECT_TRUE(Files::Exists(MapPath("Second try.quelora")));
}

TEST_F(SaveAndLoadJourney, ADoubleClickLoadsAndASlowOneOnlyChooses) {
    PutMap("Harbour.quelora", KEY);
    // The same map in both formats but with different objects: it is listed once, and the key
    // found at the end shows that the .quelora file is the one loaded.
    PutMap("Harbour.txt", CRATE);
    PutMap("Old mill.txt", COTTAGE);
    Start();
    OpenLoadWindow();
    EXPECT_EQ(FindAll("Map Harbour").size(), 1);

    Click("Map Harbour");
    // Just too long for a double click, so the next click only chooses the map again and the
    // window stays.
    Seconds(0.31);
    Click("Map Harbour");
    EXPECT_THAT(UnreadableLabels(), IsEmpty());
    Shot("load-window");
    ASSERT_TRUE(IsOpen("LoadUIWindow"));

    // Makes a double click together with the last click above, so no waiting may be put between
    // the two.
    Tap(Find("Map Harbour"));
    WaitUntilLoaded();
    ASSERT_EQ(PlacedObjects().size(), 1);
    EXPECT_EQ(PlacedObjects()[0]->IdentificationNumber, KEY);
}

TEST_F(SaveAndLoadJourney, DeletingRemovesBothFilesOfAMapAndEscapeLeadsBackOut) {
    PutMap("Harbour.quelora", KEY);
    PutMap("Harbour.txt", CRATE);
    Start();
    OpenLoadWindow();
    Click("DeleteButton");
    EXPECT_EQ(Label("ConfirmationText"), Term("NO_FILE_TO_DELETE_TEXT"));
    Click("OK_Btn");

    Click("Map Harbour");
    Click("DeleteButton");
    Click("Yes_Btn");
    // Shows only when no map is left to list, so the .txt file must not bring Harbour back.
    WaitFor("NoMapsYet");
    EXPECT_THAT(MapFiles(), IsEmpty());

    // One Escape leads from the load window to the editor's menu, and the next to the main menu.
    Key("Escape");
    WaitFor("NewGameButton");
    Shot("editor-menu");
    Key("Escape");
    WaitFor("StartGameButton");
}

// Tries each way into the load window with each bad choice, nine rounds on one and the same edited
// map. Every round must end in the editor with everything as it was, because the next one starts
// from there.
TEST_F(SaveAndLoadJourney, AMapThatCannotBeLoadedCostsTheMapInTheEditorNothing) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"the editor's file menu", [&] { OpenFileMenuAndClick("LoadButton"); }},
        {"the pause window",
         [&] {
             Key("Escape");
             Click("LoadGameButton");
         }},
        {"the pause window in a test play",
         [&] {
             Click("PlayButton");
             WaitUntilLoaded();
             Key("Escape");
             Click("LoadGameButton");
         }},
    };
    // The lost map is there while the window lists it, and gone when it is chosen.
    const std::pair<const char*, const char*> choices[] = {
        {"Map Broken map", "LoadUIWindowMobile/LoadButton"},
        {"Map Lost map", "LoadUIWindowMobile/LoadButton"},
        {"Map Broken map", "LoadUIWindowMobile/PlayButton"},
    };
    StartNewMap();
    Place("Structures", "Cottage", {-4, 0});
    Place("MediumProps", "Crate", {3, 1});
    Place("SmallProps", "Key", {1, 3});
    // A test play needs a name.
    OpenSaveWindow();
    SaveAs("Village");
    WaitFor("SaveLoadButton");
    // Only the scene has this.
    Move(Placed(1), {1, -1});
    // Taken after the unsaved move, so reading the village back from its file would not give the
    // same snapshot.
    const auto before = Snapshot();
    Put(MapPath("Broken map.quelora"), "AAAA");

    for (const auto& [way, openLoadWindow] : ways) {
        for (const auto& [map, button] : choices) {
            SCOPED_TRACE(fmt::format("{}: {}, {}", way, map, button));
            // Written again in each round, since the round before removed it.
            PutMap("Lost map.quelora", KEY);
            openLoadWindow();
            WaitFor("LoadScrollView");
            std::filesystem::remove(MapPath("Lost map.quelora"));
            const Vec2 view = CameraMovement::Instance->Object().Position();
            Click(map);
            Click(button);

            RunUntil("the error", [&] { return Shows(Term("FAILED_TO_LOAD_ERROR_TEXT")); });
            EXPECT_EQ(Label("TitleImage"), Term("FAILED_TO_LOAD_ERROR_TITLE"));
            Shot("unreadable-map-over-the-editor");
            Click("OK_Btn");
            Frames(2);
            EXPECT_TRUE(IsOpen("LevelBuilderUIWindow"));
            // Holds for the test play too: the failed load ends it and leads back to editing.
            EXPECT_FALSE(IsOpen("MainMenuUIWindow") || GameManager::IsMapPlayed());
            EXPECT_EQ(Snapshot(), before);
            EXPECT_EQ(GameManager::Instance->CurrentLevelName, "Village");
            EXPECT_EQ(CameraMovement::Instance->Object().Position(), view);
            // Also clears the error, so that the next round counts only its own.
            EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
            // Gives the music time to change, should the failed load or the end of a test play
            // have switched it.
            Seconds(2);
            EXPECT_THAT(GameManager::Instance->GetComponent<AudioSource>()->Clip.Path(),
                        testing::StartsWith("Sound/EditorMusic/"));
        }
    }
}

TEST_F(SaveAndLoadJourney, TheTutorialIsSeenOnceEvenByAnImpatientPlayer) {
    Start();
    for (const bool isFirstTime : {true, false}) {
        Click("EditorButton");
        Click("NewGameButton");
        WaitFor("LevelBuilderUI");
        // The impatient tap, made while the editor is still loading, must not cost the player the
        // tutorial.
        Tap({600, 300});
        WaitUntilLoaded();
        ASSERT_EQ(IsOpen("EditorTutorialWindow"), isFirstTime);
        if (isFirstTime) {
            EXPECT_THAT(UnreadableLabels(), IsEmpty());
            Seconds(1.6);
            Shot("tutorial");
            Key("Space");
            WaitUntilGone("EditorTutorialWindowMobile");
        }
        EXPECT_EQ(GameManager::CurrentMode, CurrentState::CreateMode);
        // The second round begins in a new run of the game, so having seen the tutorial must
        // outlast the first.
        Restart();
    }
}

}  // namespace
}  // namespace quelora
