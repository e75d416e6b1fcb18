/*
 * Feeds keys, mouse and fingers into a running game and checks what PlayerInput makes of them:
 * saves, window changes, camera movement or raised events. Camera tests compare the world point
 * under a fixed pixel, or the view size, before and after the input. Editor tests put the game
 * into create mode and record the events they listen to by name. What counts depends on the state
 * of the game, so each test first brings it into a map, the editor or a menu.
 */
#include "frame/input/PlayerInput.h"

#include "frame/GameManager.h"
#include "journeys/Journey.h"
#include "maps/LevelEditorSaveLoad.h"
#include "platform/input/Input.h"
#include "platform/input/InputPlayer.h"
#include "platform/render/Camera.h"
#include "platform/storage/Files.h"

namespace quelora {
namespace {

using testing::ElementsAre;

constexpr Vec2 MIDDLE{640, 300};

class PlayerInputTest : public Journey {
protected:
    void SetUp() override { Start(); }

    void PlayFirstMap() {
        Click("StartGameButton");
        Click("MainStory");
        Click("PlayButton");
        WaitUntilLoaded();
    }
    /// The editor's state, over whatever map is in the scene.
    void PretendToEdit() {
        GameManager::CloseAllWindows();
        GameManager::CurrentMode = CurrentState::CreateMode;
        GameManager::IsInMainMenu = GameManager::IsInMenu = false;
        Frames(1);
    }
    // Takes a pointer to a member, so one helper can listen to any of the events and note the
    // given name when it is raised.
    void Listen(Event<> PlayerInput::*event, const std::string& name) {
        PlayerInput& input = *GameManager::Instance->PlayerInputComponent;
        (input.*event).Subscribe(&input, [this, name] { _heard.push_back(name); });
    }
    // Empties the record as it returns it, so the next call reports only what was raised in
    // between.
    std::vector<std::string> Heard() { return std::exchange(_heard, {}); }

    // Changes when the camera pans or zooms, which makes it the measure for both.
    static Vec2 WorldAt(Vec2 pixel) { return Camera::Main()->ScreenToWorld(Driver::Flip(pixel)); }
    static float ViewSize() { return Camera::Main()->OrthographicSize; }

private:
    std::vector<std::string> _heard;
};

TEST_F(PlayerInputTest, QuickSaveLeavesTheMapAloneBehindTheMainMenuAndInPlay) {
    const std::string file = LevelEditorSaveLoad::MapsFolder() + "/My map.quelora";
    // This text is no map, so any save by the game is bound to change it.
    ASSERT_TRUE(Files::Write(file, "the player's work"));
    GameManager& game = *GameManager::Instance;
    // Name and folder together point at the file above; a save would land there.
    game.CurrentLevelName = "My map";
    game.FolderLocation = LevelEditorSaveLoad::MapsFolder();
    Key("Ctrl+S");
    EXPECT_TRUE(Files::Read(file) == "the player's work");

    PretendToEdit();
    game.IsPlaying = true;
    Key("Ctrl+S");
    EXPECT_TRUE(Files::Read(file) == "the player's work");

    game.IsPlaying = false;
    Key("Ctrl+S");
    EXPECT_FALSE(Files::Read(file) == "the player's work");
}

TEST_F(PlayerInputTest, EscapeGoesBackOneStepAtATime) {
    Click("StartGameButton");
    Click("MainStory");
    Key("Escape");
    EXPECT_TRUE(IsOpen("StorySelectionUIWindow"));
    Key("Escape");
    EXPECT_TRUE(IsOpen("MainMenuUIWindow"));

    PlayFirstMap();
    Key("Escape");
    EXPECT_TRUE(IsOpen("IngamePauseUIWindow"));
    Key("Escape");
    EXPECT_FALSE(IsOpen("IngamePauseUIWindow"));
}

TEST_F(PlayerInputTest, AHeldArrowMovesAtOnceAndThenRepeats) {
    // A tap on an empty spot clears the selection, so the first step of the arrow is seen from
    // nothing.
    Tap({1200, 20});
    ASSERT_EQ(Selection(), "");
    Input::Push(KeyEvent{Key::Down, true});
    Seconds(0.15);
    EXPECT_EQ(Selection(), "StartGameButton");
    // 0.15 seconds of holding gave one step and 0.3 seconds give two, so the first repeat falls
    // between them.
    Seconds(0.15);
    EXPECT_EQ(Selection(), "EditorButton");

    // Without the release the arrow would go on repeating and undo the step up.
    Input::Push(KeyEvent{Key::Down, false});
    Frames(1);
    Key("Up");
    Key("Enter");
    EXPECT_TRUE(IsOpen("StorySelectionUIWindow"));
}

TEST_F(PlayerInputTest, ADialogOverAMapTakesTheKeysAndTheMapGetsNothing) {
    PlayFirstMap();
    std::string answer;
    GameManager::CreateConfirmationWindow([&] { answer = "yes"; }, [&] { answer = "no"; }, "OK", "OK");
    Seconds(0.5);
    const float size = ViewSize();
    Wheel(3);
    // Moves to the other button, so that Enter gives the answer no. The wheel before it must not
    // reach the camera.
    Key("Left");
    Key("Enter");
    EXPECT_EQ(answer, "no");
    EXPECT_EQ(ViewSize(), size);
}

TEST_F(PlayerInputTest, ADialogThatInterruptsADragLetsGoOfTheMap) {
    PlayFirstMap();
    Game().Down(MIDDLE, 0);
    Frames(1);
    Hover(MIDDLE + Vec2(30, 0));
    GameManager::CreateConfirmationWindow(nullptr, nullptr, "OK", "OK");
    // The release arrives while the dialog is open. If the drag survived it, the next movement of
    // the mouse would still pull the map along.
    Game().Up(0);
    Frames(1);
    const Vec2 before = WorldAt(MIDDLE);
    Hover(MIDDLE + Vec2(200, 100));
    EXPECT_EQ(WorldAt(MIDDLE), before);
}

TEST_F(PlayerInputTest, HeldKeysPanAsFarAsThePlaneGoesAndTwiceAsFastWithShift) {
    PlayFirstMap();
    // Holds a key for some seconds and returns how far the view went in the world. Key alone would
    // mean the fixture's function, so the type is qualified.
    const auto pan = [&](quelora::Key key, double seconds) {
        const Vec2 start = WorldAt(MIDDLE);
        Input::Push(KeyEvent{key, true});
        Seconds(seconds);
        Input::Push(KeyEvent{key, false});
        Frames(1);
        return WorldAt(MIDDLE) - start;
    };
    const Vec2 walked = pan(Key::Right, 0.3);
    EXPECT_GT(walked.x, 0);
    Input::Push(KeyEvent{Key::LeftShift, true});
    // The same time in the other direction at double speed gives -2 times the first distance.
    // Shift is not released, so the pans below are fast as well.
    EXPECT_NEAR(pan(Key::Left, 0.3).x, -2 * walked.x, 0.01);
    // Five seconds take the view to the upper edge, so one more second must not move it at all.
    EXPECT_GT(pan(Key::Up, 5).y, 0);
    EXPECT_EQ(pan(Key::Up, 1), Vec2(0));
}

TEST_F(PlayerInputTest, TheWheelZoomsAboutThePointerButNotOverTheInterface) {
    PlayFirstMap();
    const Vec2 pointer{800, 250};
    const Vec2 underPointer = WorldAt(pointer);
    Hover(pointer);
    Wheel(2);
    const float size = ViewSize();
    EXPECT_LT(size, 5);
    // Zooming has to shift the camera as well, or the point under an off-centre pointer would
    // slide away.
    EXPECT_LT(Distance(WorldAt(pointer), underPointer), 0.01f);

    Hover(Area(Find("MenuButton")).Center());
    Wheel(2);
    EXPECT_EQ(ViewSize(), size);
}

TEST_F(PlayerInputTest, SpreadingTwoFingersZoomsIn) {
    PlayFirstMap();
    const float size = ViewSize();
    Game().Down(MIDDLE, 1);
    Drag(MIDDLE + Vec2(50, 0), MIDDLE + Vec2(150, 0), 2);
    // The fingers go from 50 to 150 pixels apart, and those 100 pixels take 1.6 off the view size,
    // 0.016 for each.
    EXPECT_NEAR(ViewSize(), size - 1.6f, 0.01f);
}

TEST_F(PlayerInputTest, ASlowShortDragPansAndIsNoTap) {
    PlayFirstMap();
    Listen(&PlayerInput::ClickDragButtonReleased, "tap");
    const Vec2 before = WorldAt(MIDDLE);
    Game().Down(MIDDLE);
    // Ten steps of 5 pixels, one to a frame, add up to 50 pixels without a single large jump.
    for (int step = 1; step <= 10; ++step) {
        Frames(1);
        Game().Move(MIDDLE + Vec2(step * 5, 0));
    }
    Game().Up();
    Frames(2);
    // The map follows the pointer to the right, so a point further left comes to lie under the
    // middle.
    EXPECT_LT(WorldAt(MIDDLE).x, before.x - 0.5f);
    EXPECT_THAT(Heard(), ElementsAre());
    // A real tap shows that the listener works and that the silence before it meant something.
    Tap(MIDDLE);
    EXPECT_THAT(Heard(), ElementsAre("tap"));
}

TEST_F(PlayerInputTest, AfterARestAMouseStillPansButAFingerDoesNot) {
    PlayFirstMap();
    // Finger 0 is the mouse and finger 1 a touch. After half a second of rest only the former may
    // still move the view.
    for (const int finger : {1, 0}) {
        const Vec2 before = WorldAt(MIDDLE);
        Game().Down(MIDDLE, finger);
        Seconds(0.5);
        Drag(MIDDLE, MIDDLE + Vec2(100, 0), finger);
        EXPECT_EQ(WorldAt(MIDDLE) != before, finger == 0);
    }
}

TEST_F(PlayerInputTest, APanThatEndsOverTheInterfaceIsOver) {
    PlayFirstMap();
    // Ends on the menu button, which must neither keep the pan alive nor take the release as a
    // click.
    Drag(MIDDLE, Area(Find("MenuButton")).Center());
    EXPECT_FALSE(PlayerInput::IsMovingCamera);
    EXPECT_FALSE(IsOpen("IngamePauseUIWindow"));
}

TEST_F(PlayerInputTest, EachEditorKeyRaisesItsOwnEventButNotInPlay) {
    const std::pair<Event<> PlayerInput::*, const char*> keys[] = {
        {&PlayerInput::ClickUndo, "Ctrl+Z"},   {&PlayerInput::ClickRedo, "Ctrl+Y"},
        {&PlayerInput::ClickCopy, "Ctrl+C"},   {&PlayerInput::ClickPaste, "Ctrl+V"},
        {&PlayerInput::ClickDelete, "Delete"}, {&PlayerInput::ClickCopyPaste, "Ctrl+D"}};
    PretendToEdit();
    // All events are listened to before the first key, so a key that raised a second event would
    // be heard too.
    for (const auto& [event, key] : keys) Listen(event, key);
    for (const auto& [event, key] : keys) {
        Key(key);
        EXPECT_THAT(Heard(), ElementsAre(key));
    }
    GameManager::Instance->IsPlaying = true;
    Key("Delete");
    EXPECT_THAT(Heard(), ElementsAre());
}

TEST_F(PlayerInputTest, AModifierTurnsAClickIntoAnotherKind) {
    PretendToEdit();
    Listen(&PlayerInput::ClickDragButtonPressed, "click");
    Listen(&PlayerInput::ClickMultiSelect, "add");
    Listen(&PlayerInput::ClickMultiPaste, "stamp");
    Hover(MIDDLE);
    for (const char* click : {"MouseLeft", "Ctrl+MouseLeft", "Shift+MouseLeft"}) Key(click);
    // Three clicks give exactly three names, so a click with a modifier does not raise the plain
    // event as well.
    EXPECT_THAT(Heard(), ElementsAre("click", "add", "stamp"));
}

TEST_F(PlayerInputTest, AReboundKeySurvivesARestartUntilTheDefaultsAreRestored) {
    // The new binding replaces Escape instead of joining it, which is why Escape does nothing
    // after the restart.
    InputPlayer::Get().Rebind("OpenMenu", {*Binding::Parse("Ctrl+B")});
    Restart();
    Click("StartGameButton");
    Key("Escape");
    EXPECT_FALSE(IsOpen("MainMenuUIWindow"));
    Key("Ctrl+B");
    EXPECT_TRUE(IsOpen("MainMenuUIWindow"));

    InputPlayer::Get().RestoreDefaults();
    // Restarting again shows that the restored defaults were stored too, and not only set for the
    // running game.
    Restart();
    Click("StartGameButton");
    Key("Escape");
    EXPECT_TRUE(IsOpen("MainMenuUIWindow"));
}

}  // namespace
}  // namespace quelora
