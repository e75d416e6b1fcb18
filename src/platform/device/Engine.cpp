/*
 * Starts the platform, drives its frames and takes it down again. `Open` loads the settings, the
 * data folder and the assets before it sets the clock and the dice and opens a window. `Run` then
 * follows the window, runs a frame and sleeps until the next is due. It needs `_display` and
 * `_events`, which a headless start leaves empty.
 */
#include "platform/device/Engine.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include "platform/audio/Mixer.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/RunState.h"
#include "platform/base/Time.h"
#include "platform/device/Application.h"
#include "platform/device/Display.h"
#include "platform/device/WindowEvents.h"
#include "platform/input/Input.h"
#include "platform/net/Http.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Scene.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Resources.h"
#include "platform/storage/Settings.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/controls/EventSystem.h"
#include "platform/ui/graphics/Canvas.h"

namespace quelora {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

/// After a stall the game goes on where it was instead of leaping ahead.
constexpr double LONGEST_FRAME = 0.1;
// Paused or minimized, the loop still wakes 20 times a second to notice window events.
constexpr Duration IDLE_FRAME{0.05};
/// The cap lies a little above the monitor's rate, so that it never gets in the way of a vertical sync that works.
constexpr double FRAME_CAP_HEADROOM = 1.1;

void ConcealSecrets(const Settings& settings) {
    if (const auto& service = settings.Service) {
        for (const auto& secret :
             {service->TokenOne, service->TokenTwo, service->TokenThree, service->PassPhrase, service->Iv}) {
            Log::Conceal(secret);
        }
    }
    if (settings.Translation) Log::Conceal(settings.Translation->Key);
}

/// Finding the fonts takes a while, and so does opening a window; neither needs the other.
void LoadFonts() {
    // The size is thrown away; measuring any text is enough to have the fonts found.
    TextLayout({.Text = "Aa"}).Size();
}

void ShowInWindow() {
    Display* window = Display::Window();
    // A minimized game runs on, but nothing is drawn for it.
    if (!window || window->IsMinimized()) return;
    Graphics::Prepare(Canvas::DrawAll);
    Graphics::Draw();
    window->Present();
}

}  // namespace

Engine::Engine() = default;

Result<std::unique_ptr<Engine>> Engine::Start(const EngineOptions& options) {
    std::unique_ptr<Engine> engine(new Engine);
    // A failure destroys the engine on the way out, so the destructor must cope with one that is
    // half started.
    if (auto opened = engine->Open(options); !opened) return Failure(opened.error());
    return engine;
}

Result<> Engine::Open(const EngineOptions& options) {
    // Past a limit on the size of files, a write then fails as on a full disk instead of ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    auto settings = Settings::Load(options.SettingsFile);
    if (!settings) return Failure(settings.error());
    // Comes before the steps below, which might otherwise log a secret.
    ConcealSecrets(*settings);
    Settings::Current() = std::move(*settings);
    auto opened = DataFolder::Open(options.DataFolder.empty() ? DataFolder::DefaultPath() : options.DataFolder);
    if (!opened) return opened;
    // One asset stands for them all: if it cannot be read, the folder is taken to be wrong.
    if (!Resources::LoadData("Input/Actions")) return Failure("the game's assets are not in " + Resources::Folder());

    Time::Start(options.StartDate);
    Random::Seed(options.Seed);
    Application::SetLocale(options.Locale);
    // A headless game lays itself out for this size; a window replaces it with its own when it is
    // measured.
    Screen::Resized(options.Size);
    if (options.Headless) return {};

    // The thread is joined when it goes out of scope, so `Open` returns, even with a failure,
    // after the fonts are loaded.
    const std::jthread meanwhile(LoadFonts);
    auto window = Display::OpenWindow(Application::ProductName(), options.Size);
    if (!window) return Failure(window.error());
    _display = std::move(*window);
    _events = std::make_unique<WindowEvents>();
    return {};
}

Engine::~Engine() {
    // Components hear of the end first, while the network, the clock and the display still work.
    // The reset comes last, because it wipes the state that the steps before it may use.
    Scene::NotifyQuit();
    Scene::Clear();
    Mixer::Close();
    _events.reset();
    CloseDisplay();
    Http::Drain();
    ResetRunState();
}

void Engine::Run() {
    Scene::NotifyFocusChanged(_hasFocus);
    auto lastFrame = Clock::now();
    while (!Application::IsQuitting()) {
        const auto now = Clock::now();
        FollowWindow();
        const bool paused = IsPaused();
        // A stall of 3 seconds counts as a frame of 0.1.
        if (!paused) RunFrame(std::min(Duration(now - lastFrame).count(), LONGEST_FRAME));
        // Moves on during a pause too, so that the time spent paused is not played on return.
        lastFrame = now;

        // At 60 frames a second the cap is 66, or about 15.2 milliseconds a frame, just under the
        // monitor's 16.7.
        const Duration shortestFrame(1 / (_display->RefreshRate() * FRAME_CAP_HEADROOM));
        // Counted from the start of the frame, so the work done in it shortens the sleep; if the
        // time has passed, there is none.
        std::this_thread::sleep_until(now + (paused || _display->IsMinimized() ? IDLE_FRAME : shortestFrame));
    }
}

void Engine::FollowWindow() {
    _events->Poll();
    _display->Measure();
    _display->SetCursorVisible(Screen::IsCursorVisible());
    _display->KeepAwake(_hasFocus && _events->SecondsSinceInput() < Screen::SleepTimeout());
    if (_events->HasFocus() == _hasFocus) return;
    _hasFocus = !_hasFocus;
    Scene::NotifyFocusChanged(_hasFocus);
    // Comes after `_hasFocus` has changed, because `IsPaused` reads it.
    Mixer::SetPaused(IsPaused());
}

bool Engine::IsPaused() const {
    return !_hasFocus && !Application::RunsInBackground();
}

void Engine::RunFrame(double seconds) {
    RunFrame(seconds, ShowInWindow);
}

void Engine::RunFrame(double seconds, const std::function<void()>& show) {
    // The first picture does not wait for the sound device.
    if (Time::Frame() == 1 && Display::Window()) Mixer::Open();
    // Time moves first, so that the answers, input and scene below see this frame's step.
    Time::BeginFrame(seconds);
    Http::Poll();
    Input::BeginFrame();
    EventSystem::ProcessInput();
    Scene::RunFrame();
    // Follows the scene, so that what it moved or resized is laid out before it is shown.
    Canvas::LayoutAll();
    show();
    Scene::EndFrame();
}

Result<> Engine::SaveScreenshot(const std::string& path) {
    const Resolution size{Screen::Width(), Screen::Height()};
    // A real window serves as it is. An offscreen display is kept for the next picture and
    // replaced when the screen's size has changed.
    if (!Display::Window() && (!_display || size != _offscreenSize)) {
        CloseDisplay();
        auto offscreen = Display::OpenOffscreen(size);
        if (!offscreen) return Failure(offscreen.error());
        _display = std::move(*offscreen);
        _offscreenSize = size;
    }
    Graphics::Prepare(Canvas::DrawAll);
    Graphics::Draw();
    return Graphics::SavePng(path);
}

void Engine::CloseDisplay() {
    // Must precede the reset, which deletes the context that the graphics resources belong to.
    if (_display) Graphics::ReleaseContext();
    _display.reset();
}

}  // namespace quelora
