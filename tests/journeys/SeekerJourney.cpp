/*
 * Plays a story map by finding its objectives one after the other, with the wheel, drags and taps
 * of a player. Seek turns to an objective, or to the building that hides it, and TapTowards brings
 * that into view and taps a spot where the game's own picking would choose it. The scene is looked
 * at anew before each tap, since walkers move and taps open or break things.
 */
#include "journeys/SeekerJourney.h"

#include <glm/common.hpp>

#include "finding/interaction/InteractableBuilding.h"
#include "finding/interaction/InteractableDestructible.h"
#include "finding/interaction/Player.h"
#include "finding/objectives/ObjectiveManager.h"
#include "platform/device/Screen.h"
#include "platform/render/PolygonCollider.h"
#include "platform/ui/graphics/Canvas.h"

namespace quelora {
namespace {

constexpr int MOST_TAPS = 20;
constexpr int MOST_DRAGS = 40;
constexpr int SPOTS_ACROSS = 9;
constexpr float NOTCHES_TO_THE_CLOSEST_ZOOM = 20;
// Fits only the closest zoom, which BringIntoView sets before Winner is asked; at another zoom the
// prediction and the real tap could differ.
constexpr float TAP_RADIUS_AT_THE_CLOSEST_ZOOM = 0.32f;

const PolygonCollider& OutlineOf(const SceneObject& object) {
    return *object.GetComponentInChildren<PolygonCollider>();
}

InteractableObject* Winner(Vec2 spot) {
    return Player::Pick(spot, TAP_RADIUS_AT_THE_CLOSEST_ZOOM);
}

}  // namespace

std::vector<Vec2> SeekerJourney::SpotsOn(const SceneObject& object) {
    const PolygonCollider& outline = OutlineOf(object);
    const Rect bounds = outline.WorldBounds();
    std::vector<Vec2> spots;
    for (int i = 0; i < SPOTS_ACROSS * SPOTS_ACROSS; ++i) {
        const Vec2 cell(i % SPOTS_ACROSS, i / SPOTS_ACROSS);
        // Half a cell is added to hit the middle of each cell: bounds 9 wide give spots at 0.5,
        // 1.5 and so on up to 8.5.
        const Vec2 spot = bounds.Min + bounds.Size() * (cell + 0.5f) / static_cast<float>(SPOTS_ACROSS);
        if (!outline.Touches(spot, 0) || !Camera::Main()->View().Contains(spot)) continue;
        // A spot under a part of the interface is left out, as the tap would go there and not to
        // the map.
        if (Canvas::Raycast(Camera::Main()->WorldToScreen(spot)).empty()) spots.push_back(spot);
    }
    // The spots nearest the middle come first, and equally near ones keep the order of the grid,
    // so the choice is repeatable.
    std::ranges::stable_sort(spots, {}, [&](Vec2 spot) { return Distance(spot, bounds.Center()); });
    return spots;
}

void SeekerJourney::PlayStoryMap(std::string_view storyButton, const std::string& mapName) {
    Click("StartGameButton");
    Click(storyButton);
    Click("Content/" + mapName);
    Click("PlayButton");
    WaitUntilLoaded();
}

void SeekerJourney::BringIntoView(const SceneObject& object) {
    Hover(Screen::Size() / 2.0f);
    Wheel(NOTCHES_TO_THE_CLOSEST_ZOOM);
    CentreOn(object);
}

void SeekerJourney::CentreOn(const SceneObject& object) {
    const Vec2 middle = Screen::Size() / 2.0f;
    const Vec2 reach = Screen::Size() / 6.0f;
    for (int drag = 0; drag < MOST_DRAGS; ++drag) {
        const Vec2 offset = OnScreen(OutlineOf(object).WorldBounds().Center()) - middle;
        if (Distance(offset, Vec2(0)) < reach.y / 2) return;
        // A drag covers twice the step. On a screen 1200 wide, an offset of 900 is cut to a step
        // of 200 and shrinks by 400, and one of 300 is made up in a single drag.
        const Vec2 step = glm::clamp(offset / 2.0f, -reach, reach);
        Drag(middle + step, middle - step);
    }
}

void SeekerJourney::TapTowards(InteractableObject& target) {
    BringIntoView(target.Object());
    const std::vector<Vec2> spots = SpotsOn(target.Object());
    // Finds the first spot whose winner is the target itself, not something lying over it.
    if (const auto own = std::ranges::find(spots, &target, Winner); own != spots.end()) return Tap(OnScreen(*own));

    const auto isBreakable = [](Vec2 spot) { return dynamic_cast<InteractableDestructible*>(Winner(spot)) != nullptr; };
    const auto covered = std::ranges::find_if(spots, isBreakable);
    // A walker may only be passing a house.
    if (covered == spots.end()) return Seconds(1);
    Tap(OnScreen(*covered));
    ++_blowsStruck;
}

void SeekerJourney::Seek(std::size_t objectiveIndex) {
    const auto& objective = ObjectiveManager::Instance->ObjectiveObjects.at(objectiveIndex);
    const auto& identity = *objective.ObjectiveToFind->GetComponent<UniqueIdentificationComponent>();
    for (int tap = 0; tap < MOST_TAPS && !objective.IsCompleted; ++tap) {
        // An inactive objective is still inside a closed building, so the building is tapped
        // first.
        if (identity.Object().IsActive()) {
            TapTowards(*objective.ObjectiveToFind);
        } else {
            TapTowards(*identity.BuildingPlacedIn->GetComponent<InteractableBuilding>());
            ++_buildingsOpened;
        }
    }
    if (!objective.IsCompleted) {
        Shot("unreachable");
        throw std::runtime_error(GameManager::Instance->CurrentLevelName + ": no tap reaches " + identity.ObjectName);
    }
}

void SeekerJourney::SeekAll() {
    for (std::size_t i = 0; i < ObjectiveManager::Instance->ObjectiveObjects.size(); ++i) Seek(i);
}

}  // namespace quelora
