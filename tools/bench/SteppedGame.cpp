/*
 * Starts the engine, builds the scene and runs frames that each count as a sixtieth of a second of
 * game time, however long they really take. Frame times the whole, OwnWork only what leads up to
 * finished vertices, and Floor only the drawing and presenting of vertices that are there already.
 */
#include "bench/SteppedGame.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "app/BuildScene.h"
#include "bench/Checkpoint.h"
#include "bench/Stopwatch.h"
#include "finding/camera/CameraMovement.h"
#include "frame/GameManager.h"
#include "frame/splash/SplashScreenManager.h"
#include "frame/windows/LoadingScreenUIWindow.h"
#include "platform/device/Display.h"
#include "platform/render/Graphics.h"
#include "platform/ui/graphics/Canvas.h"

namespace quelora {
namespace {

constexpr double FRAME_SECONDS = 1.0 / 60;
/// What a load has put off until its screen is gone belongs to it too.
constexpr int FRAMES_AFTER_LOADING = 10;
constexpr float NOTCHES_FROM_WIDEST_TO_CLOSEST = 20;

bool IsLoading() {
    return GameManager::LoadingAllAssets || SplashScreenManager::Instance || LoadingScreenUIWindow::IsOpen();
}

}  // namespace

SteppedGame::SteppedGame(const std::string& dataFolder) {
    auto engine = Engine::Start({.DataFolder = dataFolder, .Locale = "en", .Size{WINDOW_WIDTH, WINDOW_HEIGHT}});
    if (!engine) throw std::runtime_error(engine.error());
    _engine = std::move(*engine);
    BuildScene();
}

double SteppedGame::Frame() {
    // The options switch it on; waiting for the monitor would make every frame equal to its floor.
    if (Screen::IsVSyncOn()) Screen::SetVSync(false);
    return MillisecondsOf([this] {
        SDL_PumpEvents();
        _engine->RunFrame(FRAME_SECONDS);
        // OpenGL may merely have queued the drawing. This waits until it is done, so that the
        // watch counts it.
        glFinish();
    });
}

double SteppedGame::Floor() {
    return MillisecondsOf([] {
        Graphics::Draw();
        Display::Window()->Present();
        glFinish();
    });
}

double SteppedGame::OwnWork() {
    return MillisecondsOf([this] { _engine->RunFrame(FRAME_SECONDS, [] { Graphics::Prepare(Canvas::DrawAll); }); });
}

void SteppedGame::SkipFrame() {
    _engine->RunFrame(FRAME_SECONDS, [] {});
}

void SteppedGame::RunUntilLoaded(const std::function<void()>& frame) {
    // Counts calm frames in a row, and a frame that ends while loading sets the count back to 0.
    // If loading is last seen after frame 30, this returns after frame 40; with no load at all it
    // still runs 10 frames.
    for (int calm = 0; calm < FRAMES_AFTER_LOADING; calm = IsLoading() ? 0 : calm + 1) frame();
}

void SteppedGame::SkipLoading() {
    RunUntilLoaded([this] { SkipFrame(); });
}

void SteppedGame::Zoom(float value) {
    // Goes to the closest end first, so that the result does not depend on the zoom before. A
    // value of 0.5 then gives 10 notches back.
    CameraMovement::Instance->CameraZoom(NOTCHES_FROM_WIDEST_TO_CLOSEST);
    CameraMovement::Instance->CameraZoom(-value * NOTCHES_FROM_WIDEST_TO_CLOSEST);
}

}  // namespace quelora
