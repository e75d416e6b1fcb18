/*
 * Takes the figures that need a fresh process: the time to a first frame, and the memory held over
 * many loads. The measuring side starts a program as a Probe, and in the child RunProbe picks the
 * matching run from the arguments. Both sides must agree on the order of the arguments and on the
 * number of checkpoints, which is one for the first frame and two for the story.
 */
#include "bench/ProcessFigures.h"

#include "bench/Checkpoint.h"
#include "bench/Probe.h"
#include "bench/SteppedGame.h"
#include "bench/Stopwatch.h"
#include "bench/StoryMap.h"
#include "finding/camera/CameraMovement.h"
#include "finding/camera/DrawingCanvas.h"
#include "frame/GameManager.h"
#include "platform/base/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/PlaneRenderer.h"

namespace quelora {
namespace {

const std::string BENCH = "quelora-bench", BARE_WINDOW = "quelora-bare-window";
const std::string FIRST_FRAME = "--probe-first-frame", STORY = "--probe-story";
constexpr int STARTS_COMPARED = 7;
constexpr int EARLY_LOAD = 5, LAST_LOAD = 50;
/// While memory is watched. Drawing them all would take minutes.
constexpr int FRAMES_TO_ONE_DRAWN = 100;

void Load(SteppedGame& game) {
    // Draws only the frames whose number is a multiple of 100. The closing frame below is drawn in
    // any case, so a load ends with a picture.
    game.RunUntilLoaded([&] { Time::Frame() % FRAMES_TO_ONE_DRAWN == 0 ? void(game.Frame()) : game.SkipFrame(); });
    game.Frame();
}

/// Sees all of the map at each of these zooms, as a player who searches it does.
void Search(SteppedGame& game) {
    const Rect ground = GameManager::Instance->CanvasPanel->GetCorrectMesh()->WorldBounds();
    for (const float zoom : {1.0f, 0.5f, 0.2f, 0.0f}) {
        SteppedGame::Zoom(zoom);
        // A new zoom needs a frame to take effect. Without this one, the step would have the size
        // of the former view.
        game.SkipFrame();
        const Vec2 step = Camera::Main()->View().Size();
        for (float y = ground.Min.y; y < ground.Max.y; y += step.y) {
            for (float x = ground.Min.x; x < ground.Max.x; x += step.x) {
                // The loops walk over corners of views, and half a step leads to the middle: with
                // a step of 10 by 6 from (0, 0), the first two places are (5, 3) and (15, 3).
                CameraMovement::Instance->SetCameraPosition(Vec2(x, y) + step / 2.0f, false);
                game.Frame();
            }
        }
    }
}

double MillisecondsToStart(const std::string& program, std::vector<std::string> arguments) {
    const Stopwatch watch;
    // Returns once the child has reached its first checkpoint, so the watch spans the whole start.
    // The child is killed only after the time has been read.
    const Probe started(program, std::move(arguments));
    return watch.Milliseconds();
}

void ShowFirstFrame(const std::string& dataFolder) {
    SteppedGame game(dataFolder);
    game.Frame();
    Checkpoint();
}

void LoadAgainAndAgain(const std::string& dataFolder, const StoryMap& map) {
    SteppedGame game(dataFolder);
    Load(game);
    for (int load = 1; load <= LAST_LOAD; ++load) {
        map.Play();
        Load(game);
        // The search comes before the first checkpoint, so it raises the peak but is no part of
        // the drift.
        if (load == 1) Search(game);
        if (load == EARLY_LOAD || load == LAST_LOAD) Checkpoint();
    }
}

}  // namespace

void MeasureFirstFrame(const std::string& dataFolder, Figures& figures) {
    // An X server resets when its last client has gone, and the next start would be charged for that.
    const Probe bystander(BARE_WINDOW, {});
    figures.Megabytes["bare_window"] = {bystander.PeakMegabytes()};
    // The two programs take turns, so that a slow spell of the machine falls on both.
    for (int i = 0; i < STARTS_COMPARED; ++i) {
        figures.Milliseconds["bare_window"].push_back(MillisecondsToStart(BARE_WINDOW, {}));
        figures.Milliseconds["first_frame"].push_back(MillisecondsToStart(BENCH, {FIRST_FRAME, dataFolder}));
    }
}

void MeasureMemory(const std::string& dataFolder, Figures& figures) {
    const StoryMap map = StoryMap::Largest();
    figures.Facts["story_map"] = {{"name", map.FileName}, {"objects", map.CountObjects()}};

    // Stands at load 5 when the constructor returns. The next checkpoint is load 50, so the two
    // drift figures lie 45 loads apart.
    Probe game(BENCH, {STORY, dataFolder, map.Story, map.FileName});
    figures.Megabytes["memory_drift_base"] = {game.Megabytes()};
    game.RunToNextCheckpoint();
    figures.Megabytes["memory_drift"] = {game.Megabytes()};
    figures.Megabytes["story_memory"] = {game.PeakMegabytes()};
}

bool RunProbe(const std::vector<std::string>& arguments) {
    if (arguments.size() == 2 && arguments[0] == FIRST_FRAME) {
        ShowFirstFrame(arguments[1]);
    } else if (arguments.size() == 4 && arguments[0] == STORY) {
        LoadAgainAndAgain(arguments[1], {arguments[2], arguments[3]});
    } else {
        return false;
    }
    return true;
}

}  // namespace quelora
