#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "maps/records/Category.h"
#include "maps/records/TimePeriode.h"
#include "maps/records/TimePeriodeColor.h"
#include "platform/scene/Component.h"

namespace quelora {

class AudioSource;
class DrawingCanvas;
class InputPlayer;
class LevelEditorPlayer;
class PlayerInput;
class XboxClass;
struct LevelData;
struct LevelEditorIconData;

/// Who the input is meant for. Any window makes it `MainMenu`.
enum class CurrentState { PlayMode, CreateMode, MainMenu };
enum class OnlineState { Online, Offline };
enum class AndroidPlatform { Google, Amazon, Huawei };

/// The central game object. It starts the game, holds the state that every part of it reads, switches between the
/// main menu, play and the editor, and raises the dialogs. Each of these concerns has a .cpp of its own.
class GameManager : public Component {
public:
    /// What the editor was last set to; kept for the run.
    struct LastLevelBuilderOptions {
        Category LastCategory = Category::Structures;
        TimePeriode LastTimePeriode = TimePeriode::Prehistory;
        bool GridEnabled = true;
        bool ObjectivesVisible = false;
        /// Also the background colour of the map in the scene.
        TimePeriodeColor LastColor = TimePeriodeColor::Color1;
    };

    static inline auto& Instance = RunState<Ref<GameManager>>();
    static inline CurrentState& CurrentMode = RunState(CurrentState::MainMenu);
    /// A window that blocks editor and touch input is open.
    static inline bool& IsInMenu = RunState(false);
    /// The main-menu map and its menus are up: neither play nor the editor.
    static inline bool& IsInMainMenu = RunState(false);
    static inline bool& HoveringOverUI = RunState(false);
    static inline bool& LoadingAllAssets = RunState(false);
    static inline bool& GameIsFocussed = RunState(false);
    static inline bool& FIRST_TIME_OPEN = RunState(true);
    /// Objectives found in the whole of the current story.
    static inline int& AmountOfCompletedObjects = RunState(0);
    static LastLevelBuilderOptions& LevelBuilderSettings;

    /// A story map or an online map is being played. The return to the main menu leaves it set.
    bool IsInPlayMode = false;
    /// A test play, a publish check or a local map is being played. The return to the main menu leaves it set.
    bool IsPlaying = false;
    /// The publish check is running.
    bool IsSavingRemote = false;
    /// The map in the editor may still be published.
    bool CanSaveRemote = false;
    /// The key of the map's progress, and the name that a quick save uses.
    std::string CurrentLevelName;
    std::string CurrentLevelNameTranslated;
    std::string FolderLocation;
    std::shared_ptr<const LevelData> CurrentLevelData;

    /// Whether the player is signed in.
    OnlineState CurrentOnlineState = OnlineState::Offline;
    /// Whether the service answered when it was last probed.
    OnlineState CurrentNetworkState = OnlineState::Offline;
    Event<bool> OnOnlineStateChanged;

    /// Indexed by `TimePeriodeColor`.
    std::vector<Color> BackgroundColors;
    Ref<DrawingCanvas> CanvasPanel;
    Ref<PlayerInput> PlayerInputComponent;
    bool HasPlayerInput = false;
    /// Lasts as long as the run; null until start-up has reached it.
    quelora::InputPlayer* InputPlayer = nullptr;
    Ref<LevelEditorPlayer> EditorPlayer;
    std::shared_ptr<const LevelEditorIconData> IconData;
    Ref<XboxClass> XboxInstance;
    int AmountOfLaunches = 0;
    AndroidPlatform CurrentAndroidPlatform = AndroidPlatform::Google;

    void OnCreate() override;
    void OnFrame() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnQuit() override;

    /// `IsInPlayMode` or `IsPlaying`: characters walk, objects answer taps and nothing can be edited.
    static bool IsMapPlayed() { return Instance && (Instance->IsInPlayMode || Instance->IsPlaying); }
    Color BackgroundColor(TimePeriodeColor color) const { return BackgroundColors.at(static_cast<size_t>(color)); }
    bool ShowContinueOnlyAtEndOfLevel() const;
    void ResetAutoSaveTimer();
    /// Keeps the pointer from the windows, and gives it back.
    void DisableMenu();
    void EnableMenu();
    /// Counts the finds over every map of the story, into `AmountOfCompletedObjects`.
    static int GetAmountOfCompletedObjectives(const std::shared_ptr<const LevelData>& levelData);
    /// The resource folder that holds a story map's file, or "".
    static std::string GetFileInfo(const std::string& fileName);

    // Main menu, play and editor (modes/).

    void ToggleMainMenu();
    void StartMainMenuScene(bool openMainmenu = true, bool closeLoadingScreen = true);
    /// Gives the main-menu map its view, its stir and its music.
    static void PresentMainMenuScene();
    /// Opens the editor on the map that is in the scene, with an empty history.
    void OpenEditorMode();
    /// Brings the editor's window back and keeps the history.
    void ShowEditorUI();
    /// Forgets the current map and starts `StartEditorMode`.
    void StartNewMap();
    /// Opens the editor on an empty scene.
    Routine StartEditorMode();
    /// Enters play on the map that is in the scene.
    Routine StartPlayMode(std::shared_ptr<const LevelData> levelData, std::string mapName,
                          bool comesFromEditMode = true);
    /// A test play of the map in the editor.
    Routine StartPlaymode(bool openObjectiveUI = true);
    static Routine OpenObjectiveUI(bool isFreshLoad = true, bool openUI = true);
    /// Loads that map of the story behind a loading screen, and enters play on it.
    void StartStoryMap(const std::shared_ptr<const LevelData>& story, std::size_t index);
    void StartNextMap();
    void ClearRedoUndo();
    /// Puts every walker, interactive object and animation back to its start, for a test play and after one.
    static void ResetPlacedObjects();
    /// Rebuilds what the pause window replaced: the objective bar, the test play's overlays or the editor's window.
    void ResumeFromPause();
    /// Goes back from whatever is open, or pauses.
    void ToggleIngamePauseUIWindow();
    void OpenMenu();
    static void CloseAllWindows();

    // The connection to the map service, and publishing (online/connection/).

    /// Opens the loading screen and signs in, first asking for a user name if none is stored. The caller then looks at
    /// the two online states, and closes the loading screen.
    Routine ConnectOnline(bool CloseLoadingScreen = true);
    /// Also ends, with the player not signed in, when the user-name window is closed without a name.
    Routine SignInAndroid();
    /// Stores a new identity and signs in with it. The user-name window starts this before it closes.
    Routine SignInPlayedWithoutLogin(std::string username);
    /// False after `ConnectOnline` only when the player has declined to choose a user name, or the service has refused
    /// it.
    static bool HasOnlineIdentity();
    /// Probes the service, and signs in when that is due.
    Routine CheckInternetConnection(bool closeLoadingScreen);
    /// The publish check: a test play in which the author has to find everything, and then the publish window.
    Routine StartRemoteSaveVerification();
    Routine SendMapDataToServer(std::string mapName);

    // Dialogs (dialogs/). Texts, titles and captions are keys under "InGame/"; any action may be empty.

    static inline auto& ErrorWindow = RunState<Ref<SceneObject>>();
    static inline auto& ConfirmationWindow = RunState<Ref<SceneObject>>();
    static inline auto& InputWindow = RunState<Ref<SceneObject>>();

    static void CreateErrorWindow(Action OkMethodToCall, const std::string& text, const std::string& Title,
                                  bool showClear = false, bool translation = true);
    static void CreateConfirmationWindow(Action YesMethodToCall, Action NoMethodToCall, const std::string& text,
                                         const std::string& Title, bool showClear = false,
                                         const std::string& yesText = "YES", const std::string& noText = "NO",
                                         bool translate = true);
    static void CreateConfirmationWindow(Action NoMethodToCall, Action OkMethodToCall, Action YesMethodToCall,
                                         const std::string& text, const std::string& Title, bool showClear = false,
                                         const std::string& noText = "NO", const std::string& okText = "OK",
                                         const std::string& yesText = "YES", bool translate = true);
    static void CreateConfirmationWindowWithLikeOption(Action NoMethodToCall, Action OkMethodToCall,
                                                       Action YesMethodToCall, Action LikeMethodToCall,
                                                       const std::string& text, const std::string& Title,
                                                       bool showClear = false, const std::string& noText = "NO",
                                                       const std::string& okText = "OK",
                                                       const std::string& yesText = "YES", bool translate = true);
    static void CreateInputWindow(std::function<void(const std::string&)> MethodeToCallInput,
                                  Action methodeToCallOkButton, const std::string& currentText,
                                  const std::string& title);
    static bool IsDialogOpen() { return ErrorWindow || ConfirmationWindow || InputWindow; }
    /// For a window that opens. An error raised since `windowCreatedInFrame` has not been seen yet, so it stays.
    static void DismissDialogs(std::int64_t windowCreatedInFrame);
    static Routine lateSetButtonSelected(Ref<SceneObject> buttonToSelect);
    static Routine lateSetSelection(Ref<SceneObject> newInputWindow);
    static void PlayButtonClickSound();
    /// Gives the keys to a window or a dialog that has just come up, and stops the camera.
    static void BeginMenuNavigation();

private:
    Routine LoadAllAssets();
    void CreateCanvasAndCamera();
    void SetUpInput();
    void CheckIfOverUI();
    void TickAutoSaveTimer();
    void NameCurrentMap(const std::string& mapName);
    void TranslateMapName();
    Routine WatchPublishCheck();

    Ref<SceneObject> _canvas;
    Ref<AudioSource> _buttonSound;
    double _nextAutoSaveTime = 0;
    /// A user name has been chosen, and its sign-in has not ended yet.
    bool _isCreatingAccount = false;
};

}  // namespace quelora
