/*
 * Plays the game through a fixed round of scenes and notes how long its frames take. Play writes a
 * map to disk and starts loading it, Look settles the camera on a view, and the Measure methods
 * then take samples under the names that Figures turns into ratios. They share one running game,
 * so each begins with the map, mode and view that the one before it left.
 */
#include "bench/FrameRound.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "bench/CrowdedMap.h"
#include "bench/Stopwatch.h"
#include "editor/LevelEditorPlayer.h"
#include "editor/objects/SelectedObject.h"
#include "finding/camera/CameraMovement.h"
#include "finding/characters/CharacterMovebehaviour.h"
#include "finding/objectives/ObjectiveManager.h"
#include "frame/GameManager.h"
#include "maps/LevelEditorSaveLoad.h"
#include "maps/OptionsSaveLoad.h"
#include "maps/UniqueIdentificationComponent.h"
#include "maps/records/RecordEnvelope.h"
#include "platform/base/Time.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/PolygonCollider.h"
#include "platform/storage/Files.h"

namespace quelora {
namespace {

// The large map has eight times the objects of the small one, so a growth ratio near 8 means work
// in proportion to their number.
constexpr int MANY_OBJECTS = 2000, FEW_OBJECTS = 250, DRAGGED_OBJECTS = 50;
constexpr int FRAMES_COMPARED = 20, FILES_COMPARED = 5;
/// Enough for the selection to take its tint, and for a new view's pictures to be on the card.
constexpr int WARMING_FRAMES = 8;
constexpr float CLOSEST = 0, MIDDLE = 0.5f, WIDEST = 1;
constexpr float DRAG_RADIUS = 60, DRAG_RADIANS_A_SECOND = 6;
const std::string MAP_NAME = "Crowd";

void Require(bool holds, const char* otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

std::vector<Vec2> PlacesOfSelection() {
    std::vector<Vec2> places;
    for (const auto& selected : LevelEditorPlayer::CurrentSelectedObjects) {
        places.push_back(selected->Object().Position());
    }
    return places;
}

}  // namespace

FrameRound::FrameRound(const std::string& dataFolder, Figures& figures) : _game(dataFolder), _figures(figures) {
    _game.SkipLoading();
    OptionsSaveLoad::Options.HasSeenTutorial = true;
    Look(MIDDLE);
}

void FrameRound::Run() {
    // The order matters: the large map loaded here serves the wide and close views and the first
    // turn of the growth, which ends with a large map again for the dragging. Edit mode comes last
    // because nothing here leaves it.
    MeasureLoad(CrowdedMap(MANY_OBJECTS));
    MeasureWideView();
    MeasureCloseView();
    MeasureGrowth();
    MeasureDragging();
}

// Only starts the loading. The caller has to run the game until it is done, with RunUntilLoaded or
// SkipLoading. Each map overwrites the file of the one before.
void FrameRound::Play(const SaveInfo& map) {
    const std::string folder = LevelEditorSaveLoad::MapsFolder();
    const std::string file = folder + "/" + MAP_NAME + LevelEditorSaveLoad::NEW_FILE_EXTENSION;
    Require(Files::Write(file, RecordEnvelope::Encode(map)).has_value(), "the map cannot be written");
    GameManager::Instance->IsPlaying = true;
    GameManager::IsInMenu = false;
    GameManager::Instance->StartRoutine(LevelEditorSaveLoad::LoadLevelPlayMode(nullptr, folder, MAP_NAME));
    CameraMovement::Instance->SetCameraPosition({0, 0}, true);
}

void FrameRound::Look(float zoom) {
    SteppedGame::Zoom(zoom);
    _game.SkipFrame();
    CameraMovement::Instance->SetCameraPosition({0, 0}, false);
    // These frames are not noted, so the cost of settling into the view stays out of the samples.
    for (int i = 0; i < WARMING_FRAMES; ++i) _game.Frame();
}

void FrameRound::CompareWithFloor(const std::string& view, const std::function<void()>& prepare) {
    // Frame and floor take turns, so that a change in the machine's pace falls on both and mostly
    // cancels out of their ratio.
    for (int i = 0; i < FRAMES_COMPARED; ++i) {
        if (prepare) prepare();
        Note(view + "_frame", _game.Frame());
        Note(view + "_floor", _game.Floor());
    }
    // The picture is drawn after the last sample, so taking it does not affect the figures of this
    // view.
    if (const char* folder = std::getenv("QUELORA_SHOTS")) {
        Graphics::Draw();
        Require(Graphics::SavePng(folder + ("/" + view + ".png")).has_value(), "the picture cannot be written");
    }
}

void FrameRound::MeasureLoad(const SaveInfo& map) {
    double worst = 0;
    Play(map);
    // One load gives one sample, its slowest frame; a median would hide the very stutter that is
    // sought.
    _game.RunUntilLoaded([&] { worst = std::max(worst, _game.Frame()); });
    Note("worst_load_frame", worst);
}

void FrameRound::MeasureWideView() {
    Look(WIDEST);
    CompareWithFloor("wide");
    // Encoding and decoding are reported as multiples of a wide frame, so more wide frames are
    // taken between them, under the same conditions. The wide view ends up with 25 samples of
    // frame and floor.
    for (int i = 0; i < FILES_COMPARED; ++i) {
        std::string text;
        Note("map_encode",
             MillisecondsOf([&] { text = RecordEnvelope::Encode(LevelEditorSaveLoad::CollectMap(MAP_NAME, false)); }));
        // A map that does not decode ends the round here with an exception.
        Note("map_decode", MillisecondsOf([&] { RecordEnvelope::Decode<SaveInfo>(text).value(); }));
        Note("wide_frame", _game.Frame());
        Note("wide_floor", _game.Floor());
    }

    const auto isWalking = [](const auto& character) { return character->IsWalking(); };
    _figures.Facts.update({{"draw_calls", Graphics::DrawCalls()},
                           {"objects", UniqueIdentificationComponent::AllUniqueObjects.size()},
                           {"walking", std::ranges::count_if(CharacterMovebehaviour::Characters, isWalking)},
                           {"graphics_device", Application::GraphicsDeviceName()}});
}

void FrameRound::MeasureCloseView() {
    Look(CLOSEST);
    CompareWithFloor("close");
}

// The small map comes between two turns of the large one, so that a change in the machine's pace strikes both.
void FrameRound::MeasureGrowth() {
    // The first turn uses the large map that is already loaded. With the later one, "growth" gets
    // 40 samples and "growth_base" 20.
    MeasureOwnWork("growth");
    for (const auto& [name, objects] : {std::pair{"growth_base", FEW_OBJECTS}, {"growth", MANY_OBJECTS}}) {
        Play(CrowdedMap(objects));
        _game.SkipLoading();
        MeasureOwnWork(name);
    }
}

void FrameRound::MeasureOwnWork(const std::string& name) {
    Look(WIDEST);
    for (int i = 0; i < FRAMES_COMPARED; ++i) Note(name, _game.OwnWork());
}

void FrameRound::MeasureDragging() {
    ObjectiveManager::StartEditMode();
    Look(MIDDLE);
    GrabSelection();

    const std::vector<Vec2> before = PlacesOfSelection();
    // The middle is caught once, where the selection was grabbed, so the circle does not wander
    // with the pointer. Its angle follows the clock: at 6 radians a second a turn takes about 1.05
    // seconds.
    const auto stir = [middle = Input::MousePosition()] {
        const auto angle = static_cast<float>(Time::Now()) * DRAG_RADIANS_A_SECOND;
        Input::Push(MouseMoveEvent{middle + DRAG_RADIUS * Vec2(std::cos(angle), std::sin(angle))});
    };
    CompareWithFloor("editor", stir);
    const std::vector<Vec2> after = PlacesOfSelection();
    // Comparing with not_equal_to demands that every single object has moved; one that stayed put
    // fails the round. Otherwise the figures could come from a drag that never took hold.
    Require(after.size() == DRAGGED_OBJECTS && std::ranges::equal(before, after, std::not_equal_to()),
            "the selection was not dragged");
    // Lets go of the button, then gives the game a frame to take it in.
    Input::Push(KeyEvent{Key::MouseLeft, false});
    _game.SkipFrame();
}

void FrameRound::GrabSelection() {
    // Sorts a copy, which leaves the game's own list in its order. Look has centred the camera on
    // the origin, so the objects nearest to it are the ones in view.
    auto placed = UniqueIdentificationComponent::AllUniqueObjects;
    std::ranges::sort(placed, {}, [](const auto& one) { return glm::length(one->Object().Position()); });
    auto& selection = LevelEditorPlayer::CurrentSelectedObjects;
    // at() throws if the map holds fewer than fifty objects.
    for (int i = 0; i < DRAGGED_OBJECTS; ++i) selection.emplace_back(placed.at(i)->GetComponent<SelectedObject>());

    const Rect body = selection.front()->Object().GetComponentInChildren<PolygonCollider>()->WorldBounds();
    // The pointer must be on the body of a selected object before the button goes down, or the
    // press would not grab the selection. The button stays down until MeasureDragging releases it.
    Input::Push(MouseMoveEvent{Camera::Main()->WorldToScreen(body.Center())});
    Input::Push(KeyEvent{Key::MouseLeft, true});
    for (int i = 0; i < WARMING_FRAMES; ++i) _game.Frame();
}

}  // namespace quelora
