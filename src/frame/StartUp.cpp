/*
 * Brings the game up from the first `GameManager`. `OnCreate` claims the instance, sets what is
 * cheap and starts `LoadAllAssets`, which spreads the rest over several frames. That routine
 * creates the canvas, camera and input first, then shows the loading screen, loads data, options
 * and sound behind it, and finally turns to the main menu. `LoadingAllAssets` stays true from the
 * routine's start to its end.
 */
#include "editor/LevelEditorPlayer.h"
#include "editor/window/LevelEditorIconData.h"
#include "finding/interaction/Player.h"
#include "frame/GameManager.h"
#include "frame/common/Term.h"
#include "frame/input/PlayerInput.h"
#include "frame/sound/SoundManager.h"
#include "frame/windows/LoadingScreenUIWindow.h"
#include "maps/OptionsSaveLoad.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/device/Application.h"
#include "platform/device/Screen.h"
#include "platform/input/InputPlayer.h"
#include "platform/scene/DataAsset.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Preferences.h"
#include "platform/text/BadWordFilter.h"
#include "platform/text/Localization.h"
#include "services/achievements/AchievementManager.h"

namespace quelora {
namespace {

constexpr int SCREEN_SLEEP_SECONDS = 60;
constexpr auto LAUNCHES_KEY = "Launches";
constexpr auto PACKAGE_NAME_AMAZON = "com.tarnwell.quelora";
constexpr auto PACKAGE_NAME_HUAWEI = "com.tarnwell.quelorahuawei";

// An identifier that matches neither package name counts as Google.
AndroidPlatform StoreOf(const std::string& applicationId) {
    if (applicationId == PACKAGE_NAME_AMAZON) return AndroidPlatform::Amazon;
    return applicationId == PACKAGE_NAME_HUAWEI ? AndroidPlatform::Huawei : AndroidPlatform::Google;
}

// Stops at the largest `int`, since adding 1 to it would overflow, which is undefined for signed
// numbers. Below that, a stored 4 becomes 5, is written back and returned.
int CountLaunch() {
    const int before = Preferences::GetInt(LAUNCHES_KEY);
    const int launches = before == std::numeric_limits<int>::max() ? before : before + 1;
    Preferences::SetInt(LAUNCHES_KEY, launches);
    return launches;
}

void LogStep(std::string_view step) {
    Log::Info("{}{}", static_cast<float>(Time::Now()), step);
}

SceneObject& CreateNamed(const char* templatePath, const char* name) {
    const Ref<SceneObject> created = Template(templatePath).Instantiate();
    created->Name = name;
    return *created;
}

}  // namespace

void GameManager::OnCreate() {
    // A second manager removes itself before it has touched any state, so the first keeps its
    // instance, its subscriptions and its launch count.
    if (Instance) return Object().Destroy();
    Instance = this;
    // `BackgroundColor` uses a `TimePeriodeColor` as the index, so the colours have to be pushed
    // in the order of that enumeration.
    for (const unsigned rgb : BACKGROUND_COLORS) BackgroundColors.push_back(Color::FromRgb(rgb));
    Screen::SetSleepTimeout(SCREEN_SLEEP_SECONDS);
    CurrentAndroidPlatform = StoreOf(Application::Identifier());
    Localization::LanguageChanged().Subscribe(this, &GameManager::TranslateMapName);
    // The routine waits for a frame before it creates anything, so the lines below have run by the
    // time it builds the canvas and input.
    StartRoutine(LoadAllAssets());
    AmountOfLaunches = CountLaunch();
    // Set long before the menu itself is up; it also keeps the auto-save timer from taking
    // start-up for editing.
    IsInMainMenu = true;
}

// Each larger load has a frame of its own, so that the splash is up at once and keeps moving.
Routine GameManager::LoadAllAssets() {
    LoadingAllAssets = true;
    co_await NextFrame();
    CreateCanvasAndCamera();
    SetUpInput();

    co_await NextFrame();
    LoadingScreenUIWindow::OpenWindow(Term("LOADING_MAIN_MENU"), false);
    Object().AddComponent<AchievementManager>();

    co_await NextFrame();
    // The returned filter is not used here; the call is made so that its loading falls behind the
    // loading screen.
    BadWordFilter::Instance();
    LogStep(" Loaded the bad-word filter");

    co_await NextFrame();
    IconData = LoadDataAsset<LevelEditorIconData>(LevelEditorIconData::RESOURCE_PATH);
    LogStep(" Loaded the IconData");
    Scene::Create("Player")->AddComponent<Player>();
    // Has to come before the music starts, which goes through `SoundManager::Instance`. The
    // options are loaded in between, so they are in place when the first music is asked for.
    Object().AddComponent<SoundManager>();
    OptionsSaveLoad::LoadOptions();
    SoundManager::Instance->PlayBackgroundMusic(true);

    co_await NextFrame();
    // Comes last, when input, icons, options and sound are ready for the menu.
    ToggleMainMenu();
    LoadingAllAssets = false;
}

void GameManager::CreateCanvasAndCamera() {
    _canvas = CreateNamed("UI/UIUtilities/Canvas", "Canvas");
    LogStep(" Created the canvas");
    CreateNamed("SceneUtilities/MainCamera", "MainCamera");
    LogStep("Created the camera");
}

// The input component must exist before its events can be subscribed to, and `HasPlayerInput` is
// raised only once both are connected. Both events lead to the same method, so either one goes
// back or pauses.
void GameManager::SetUpInput() {
    PlayerInputComponent = Object().AddComponent<PlayerInput>();
    EditorPlayer = Object().AddComponent<LevelEditorPlayer>();
    PlayerInputComponent->OpenMenu.Subscribe(this, &GameManager::ToggleIngamePauseUIWindow);
    PlayerInputComponent->OpenPauseMenu.Subscribe(this, &GameManager::ToggleIngamePauseUIWindow);
    LogStep("Set up the player input component");

    HasPlayerInput = true;
    // The qualified name is needed because the member `InputPlayer` hides the class of the same
    // name. The member only points at the object and does not own it.
    InputPlayer = &quelora::InputPlayer::Get();
    LogStep(" Loaded the input bindings");
}

}  // namespace quelora
