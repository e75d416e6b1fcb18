/*
 * Turns what a person does in the editor into pointer moves, clicks and keys, and turns maps into
 * text that tests can compare. Dragging out of the catalogue is built from PullOut, CarryTo and
 * Lift: the first leaves the pointer down, the second moves it on from where it is, and the third
 * lets go. Places in the world go through OnScreen before they reach the pointer.
 */
#include "journeys/EditorJourney.h"

#include <algorithm>
#include <map>

#include "finding/camera/CameraMovement.h"
#include "platform/input/Input.h"
#include "platform/render/PolygonCollider.h"

namespace quelora {
namespace {

/// To a hundredth, and with no "-0".
std::string Rounded(float value) {
    // Adding 0.137 moves halfway values off the rounding edge, so noise in the last float digits
    // does not change the text: 0.125 becomes 12.637, then 13, and prints 0.13. Adding 0.0f turns
    // a negative zero into a plain one.
    return fmt::format("{:.2f}", std::round(value * 100 + 0.137f) / 100 + 0.0f);
}

}  // namespace

std::string EditorJourney::At(const PositionSave& place) {
    return Rounded(place.x) + "," + Rounded(place.y);
}

void EditorJourney::SkipTutorial() {
    if (IsOpen("EditorTutorialWindow")) Key("Space");
    // ASSERT leaves just this function, so a caller goes on with its next step even when the check
    // fails.
    ASSERT_FALSE(IsOpen("EditorTutorialWindow"));
}

void EditorJourney::StartNewMap(Launch launch) {
    Start(std::move(launch));
    Click("EditorButton");
    Click("NewGameButton");
    WaitUntilLoaded();
    SkipTutorial();
    ChoosePeriod("MiddleAges");
}

void EditorJourney::EditMap(std::vector<ObjectSavingInfo> groups) {
    for (auto& group : groups) {
        // Overwrites a layer set by the caller, in the local copy of the groups.
        for (auto& object : group.ObjectData) object.DepthLayer = STANDING_LAYER;
    }
    Edit(std::move(groups));
    SkipTutorial();
    CameraMovement::Instance->SetCameraPosition({0, 0}, true);
    ChoosePeriod("MiddleAges");
}

void EditorJourney::ChoosePeriod(const std::string& period) {
    Click("TimeSelectionButton");
    Seconds(1);
    Click("Periods/" + period);
    WaitUntilGone("TimeLineObject");
}

void EditorJourney::OpenFileMenuAndClick(const std::string& button) {
    Click("SaveLoadButton");
    Seconds(0.5);
    Click("Entries/" + button);
}

Vec2 EditorJourney::Body(const SceneObject& object) {
    // Needs a PolygonCollider on the object or below it, and Select and Move depend on that too.
    return object.GetComponentInChildren<PolygonCollider>()->WorldBounds().Center();
}

void EditorJourney::PullOut(const std::string& category, const std::string& entry) {
    Click("SideContent/" + category);
    PullOut(Find("TopContent/" + entry));
    Frames(1);
}

void EditorJourney::PullOut(const SceneObject& entry) {
    ScrollTo(entry);
    const Rect area = Area(entry);
    Game().Down(area.Center());
    Frames(1);
    // Screen y grows downwards here, so an entry 80 high with its centre at y 600 sends the
    // pointer up to 520.
    Hover(area.Center() - Vec2(0, area.Height()));
}

void EditorJourney::CarryTo(Vec2 onScreen) {
    constexpr int STEPS = 6;
    const Vec2 from = Driver::Flip(Input::MousePosition());
    for (int step = 1; step <= STEPS; ++step) {
        // From x 0 to 600 the pointer stops at 100, 200 and so on, with a frame at each stop. The
        // last fraction is exactly 1, so it ends on the target.
        Game().Move(Lerp(from, onScreen, static_cast<float>(step) / STEPS));
        Frames(1);
    }
}

void EditorJourney::Lift() {
    Game().Up();
    Frames(3);
}

Ref<SceneObject> EditorJourney::Place(const std::string& category, const std::string& entry, Vec2 place) {
    PullOut(category, entry);
    CarryTo(OnScreen(place));
    Lift();
    // Counts on the dropped object being selected. After a refused drop that does not hold, so a
    // test of a refusal uses PullOut and Lift itself.
    return LevelEditorPlayer::CurrentSelectedObjects.at(0)->Object();
}

void EditorJourney::Move(const SceneObject& object, Vec2 way) {
    Select(object);
    Drag(OnScreen(Body(object)), OnScreen(Body(object) + way));
}

void EditorJourney::ToggleInside(const SceneObject& building) {
    // Taps a fixed offset from the building's position, not the middle of its body: a cottage at
    // (-4, 0) is tapped at (-2.8, 2.2).
    Tap(OnScreen(building.Position() + Vec2(1.2f, 2.2f)));
    Click("ToggleInsideButton");
}

void EditorJourney::MakeObjective(const SceneObject& object, const std::string& hint) {
    Select(object);
    Click("IsObjectiveButton");
    Answer("Yes_Btn");
    Type(hint);
    Answer("OK_Btn");
}

void EditorJourney::TapHolding(quelora::Key modifier, const SceneObject& object) {
    Input::Push(KeyEvent{modifier, true});
    Select(object);
    // Without the release, later taps would still count as made with the key held.
    Input::Push(KeyEvent{modifier, false});
    Frames(1);
}

void EditorJourney::Answer(const std::string& button) {
    Seconds(0.3);
    Click(button);
}

std::vector<std::string> EditorJourney::Describe(const std::vector<ObjectSavingInfo>& groups) {
    // Places are collected first, because a parent may come later in the list than what it holds.
    // Lines name the parent by place and not by number, so maps that differ only in numbering give
    // the same text.
    std::map<std::string, std::string> placeOf;
    for (const auto& group : groups) {
        for (const auto& object : group.ObjectData) placeOf[object.ObjectName] = At(object.Location);
    }
    std::vector<std::string> lines;
    for (const auto& group : groups) {
        for (const auto& object : group.ObjectData) {
            auto line = fmt::format("{} at {} scale {} layer {}", group.ObjectId, At(object.Location),
                                    Rounded(object.Scale), object.DepthLayer);
            if (object.ParentObjId >= 0) line += " inside " + placeOf[std::to_string(object.ParentObjId)];
            for (const auto& point : object.MovingLocations) line += " > " + At(point);
            if (object.IsObjective) line += (object.HasTranslationKey ? " key " : " hint ") + object.TooltipInfo;
            lines.push_back(line);
        }
    }
    std::ranges::sort(lines);
    return lines;
}

std::vector<std::string> EditorJourney::Snapshot() {
    return Describe(LevelEditorSaveLoad::CollectObjectsToSave());
}

std::vector<std::string> EditorJourney::Saved(const std::string& name) const {
    // The file has to exist and decode, as value() is taken without a check.
    return Describe(
        Files::Read(MapPath(name + ".quelora")).and_then(RecordEnvelope::Decode<SaveInfo>).value().ObjectsSavingList);
}

}  // namespace quelora
