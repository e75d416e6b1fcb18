/*
 * Turns a player's steps into text commands for a running game and looks for their effect among
 * the objects on screen. Input and frames go through `Say`, which notes the command, executes it
 * and ends the test if it is not answered with ok. Waiting means running single frames until a
 * condition holds or patience runs out. Objects are looked up afresh by the end of their path at
 * each call, so a wait notices windows that come and go. Logged errors are gathered from
 * construction on, across restarts, and judged in `TearDown`.
 */
#include "journeys/Journey.h"

#include "drive/Inspection.h"
#include "drive/Protocol.h"
#include "frame/GameManager.h"
#include "frame/splash/SplashScreenManager.h"
#include "frame/windows/LoadingScreenUIWindow.h"
#include "platform/base/Log.h"
#include "platform/base/RunState.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Files.h"
#include "platform/ui/controls/EventSystem.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/graphics/Canvas.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/screens/AlertDialog.h"

namespace quelora {
namespace {

/// After an input, long enough for its release to arrive and for a window that it opens to set itself up.
constexpr int REACTION_FRAMES = 4;
constexpr int DRAG_STEPS = 12;
constexpr int REST_FRAMES = 10;
constexpr std::string_view CLONE = "(Clone)";

// Climbs to the root, so a hidden or destroyed ancestor hides what is below it. The null above the
// root counts as visible and ends the climb.
bool IsVisible(const SceneObject* object) {
    return !object || (object->Visible && !object->IsDestroyed() && IsVisible(object->Parent()));
}

std::vector<SceneObject*> ShownObjects() {
    auto objects = Inspection::ActiveObjects();
    std::erase_if(objects, std::not_fn(IsVisible));
    return objects;
}

// Compares the last segment with this object and the rest with its direct parents, skipping no
// level. "StorySelectionWindow/BackButton" matches a BackButton whose parent is
// "StorySelectionWindow(Clone)". A path with more segments than there are ancestors runs into null
// and fails.
bool PathEndsWith(const SceneObject* object, std::string_view path) {
    if (!object) return false;
    std::string_view name = object->Name;
    while (name.ends_with(CLONE)) name.remove_suffix(CLONE.size());
    const size_t slash = path.rfind('/');
    if (slash == path.npos) return name == path;
    return name == path.substr(slash + 1) && PathEndsWith(object->Parent(), path.substr(0, slash));
}

}  // namespace

Journey::Journey() {
    // Naming the tests has read the list of languages.
    ResetRunState();
    Log::MessageLogged().Subscribe(&_listener, [this](const LogMessage& message) {
        if (message.Type == LogType::Error) _errors.push_back(message.Text);
        if (message.Type == LogType::Warning) _warnings.push_back(message.Text);
    });
}

void Journey::TearDown() {
    std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::ranges::replace(test, '/', '-');
    // The shot needs the running game, so it comes before `Stop`. The errors are checked after it,
    // to include those logged on quitting.
    if (_driver && HasFailure()) Shot(test);
    Stop();
    EXPECT_THAT(_errors, testing::IsEmpty()) << "The game logged errors";
}

void Journey::Start(Launch launch) {
    StartWithoutWaiting(std::move(launch));
    WaitUntilLoaded();
}

void Journey::StartWithoutWaiting(Launch launch) {
    Stop();
    // Set before the options, because `DataPath` takes the player from it. `launch` is a copy, so
    // `Restart` can pass `_launch` itself.
    _launch = std::move(launch);
    EngineOptions options = Driver::DefaultOptions();
    options.DataFolder = DataPath();
    options.SettingsFile = _folder / "settings.toml";
    options.Locale = _launch.Locale;
    options.Size = _launch.Size;
    options.Seed = _launch.Seed;
    // The game is started only once its settings are written, and a failure of either step arrives
    // in `driver`.
    auto driver = Files::Write(options.SettingsFile, _launch.Settings).and_then([&] { return Driver::Start(options); });
    if (!driver) GiveUp("The game did not start: " + driver.error());
    _driver = std::move(*driver);
    _transcript.clear();
}

Driver& Journey::Game() {
    if (!_driver) GiveUp("The game is not running");
    return *_driver;
}

std::string Journey::DataPath(std::string_view relative, const std::string& player) const {
    const std::string folder = _folder / (player.empty() ? _launch.Player : player);
    return relative.empty() ? folder : fmt::format("{}/{}", folder, relative);
}

void Journey::Say(const std::string& command) {
    // Noted before it is carried out, so a command that fails is the last one in the transcript.
    _transcript += command + "\n";
    const std::string answer = Execute(Game(), command);
    if (!answer.starts_with(R"({"ok":true)")) GiveUp(command + " was answered with " + answer);
}

void Journey::Seconds(double seconds) {
    // Rounds up, so half a frame's time still runs one frame.
    Frames(static_cast<int>(std::ceil(seconds / Driver::FRAME_SECONDS)));
}

void Journey::RunUntil(std::string_view what, const std::function<bool()>& done, int frames) {
    // Asks before each frame, so a condition that already holds costs none. With `frames` at 2 it
    // asks three times and gives up after two frames.
    for (int frame = 0; !done(); ++frame) {
        if (frame == frames) GiveUp(fmt::format("Waited {} frames in vain for {}", frames, what));
        Frames(1);
    }
}

void Journey::WaitFor(std::string_view name) {
    RunUntil(name, [&] { return IsShown(name); });
}

void Journey::WaitUntilGone(std::string_view name) {
    RunUntil(fmt::format("{} to go", name), [&] { return !IsShown(name); });
}

void Journey::WaitUntilLoaded() {
    int calmFrames = 0;
    RunUntil("the loading to end", [&] {
        const bool busy =
            GameManager::LoadingAllAssets || SplashScreenManager::Instance || LoadingScreenUIWindow::ActiveUIWindow;
        // One busy check starts the count again, which bridges a short gap between the splash and
        // a loading screen. Five calm checks in a row are needed, so even an idle game runs four
        // frames.
        calmFrames = busy ? 0 : calmFrames + 1;
        return calmFrames > REACTION_FRAMES;
    });
    if (AlertDialog::IsShown() && !_launch.KeepsRatePrompt) Key("Escape");
}

void Journey::Click(std::string_view name) {
    WaitFor(name);
    Click(Find(name));
}

void Journey::Click(const SceneObject& control) {
    ScrollTo(control);
    // Measured after the scrolling, which may have moved the control. The raycast takes the
    // flipped position, while `Tap` takes it as measured from the top left.
    const Vec2 middle = Area(control).Center();
    const auto hits = Canvas::Raycast(Driver::Flip(middle));
    if (hits.empty()) GiveUp("The pointer cannot reach " + control.Path());
    const SceneObject& front = hits.front()->Object();
    // A caption or an icon may lie on the graphic that takes the click for it.
    if (!front.IsBelow(&control) && !control.IsBelow(&front)) GiveUp(front.Path() + " covers " + control.Path());
    Tap(middle);
}

void Journey::ScrollTo(const SceneObject& control) {
    auto* view = control.GetComponentInParent<ScrollView>();
    // A control that sits in the view but outside its content does not move with the content, so
    // there is nothing to scroll.
    if (!view || !control.GetRect() || !control.IsBelow(&view->Content->Object())) return;
    // A glide still under way could carry the control off again after it is revealed.
    view->StopMovement();
    view->Reveal(*control.GetRect());
}

void Journey::Tap(Vec2 position) {
    Hover(position);
    Say(fmt::format("down {} {}", position.x, position.y));
    Say("up");
    Frames(REACTION_FRAMES);
}

void Journey::Hover(Vec2 position) {
    Say(fmt::format("move {} {}", position.x, position.y));
    Frames(1);
}

void Journey::Drag(Vec2 from, Vec2 to, int finger) {
    Say(fmt::format("down {} {} {}", from.x, from.y, finger));
    Frames(1);
    // Starts at 1 because the press is already at `from`. Going from 0 to 120 it moves to 10, 20
    // and so on, and step 12 lands on `to`.
    for (int step = 1; step <= DRAG_STEPS; ++step) {
        const Vec2 at = Lerp(from, to, static_cast<float>(step) / DRAG_STEPS);
        Say(fmt::format("move {} {} {}", at.x, at.y, finger));
        Frames(1);
    }
    Frames(REST_FRAMES);
    Say(fmt::format("up {}", finger));
    Frames(REACTION_FRAMES);
}

void Journey::Wheel(float notches) {
    Say(fmt::format("wheel {}", notches));
    Frames(REACTION_FRAMES);
}

void Journey::Key(std::string_view chord) {
    Say(fmt::format("key {}", chord));
    Frames(REACTION_FRAMES);
}

void Journey::Type(const std::string& text) {
    Say("text " + text);
    Frames(1);
}

bool Journey::Shows(std::string_view text) const {
    return std::ranges::any_of(ShownObjects(), [&](const SceneObject* object) {
        return Inspection::TextOf(*object).find(text) != std::string::npos;
    });
}

bool Journey::IsOpen(std::string_view componentName) const {
    return std::ranges::any_of(Scene::FindAll<Component>(),
                               [&](const Component* component) { return component->TypeName() == componentName; });
}

SceneObject& Journey::Find(std::string_view name) const {
    const auto found = FindAll(name);
    if (found.empty()) GiveUp(fmt::format("{} is not shown", name));
    return *found.front();
}

std::vector<SceneObject*> Journey::FindAll(std::string_view name) const {
    auto objects = Inspection::ActiveObjects();
    std::erase_if(objects,
                  [&](const SceneObject* object) { return !PathEndsWith(object, name) || !IsVisible(object); });
    return objects;
}

std::string Journey::Label(std::string_view name) const {
    const SceneObject& object = Find(name);
    // An input field answers for itself even when it is empty, so a text below it is not mistaken
    // for its content.
    if (object.GetComponent<InputField>()) return Inspection::TextOf(object);
    std::string text;
    object.VisitTree([&](const SceneObject& part) {
        if (text.empty()) text = Inspection::TextOf(part);
    });
    return text;
}

Rect Journey::Area(const SceneObject& object) {
    return Inspection::AreaOf(object);
}

std::string Journey::Selection() {
    return EventSystem::Selected() ? EventSystem::Selected()->Name : "";
}

void Journey::Shot(const std::string& name) {
    const char* folder = std::getenv("QUELORA_SHOTS");
    if (!folder) return;
    const auto saved = Game().Shot(fmt::format("{}/{}.png", folder, name));
    EXPECT_TRUE(saved) << saved.error();
}

// Throws, so a helper at any depth ends the test and callers such as `Find` can go on without a
// check for failure. Objects without text are left out of the report.
void Journey::GiveUp(const std::string& reason) const {
    std::string report = reason + ". On screen:";
    for (const SceneObject* object : ShownObjects()) {
        const std::string text = Inspection::TextOf(*object);
        if (!text.empty()) report += fmt::format("\n  {}: {}", object->Path(), text);
    }
    throw std::runtime_error(report);
}

}  // namespace quelora
