/*
 * Gives tests a fixture that writes a map file, loads it in play mode and finds its objects by
 * name, with conversions between world and pointer positions and a matcher for places.
 */
#pragma once

#include "finding/camera/CameraMovement.h"
#include "journeys/MapJourney.h"
#include "platform/render/Camera.h"

namespace quelora {

/// A journey that plays a small map of its own, from the middle zoom over the origin.
class PlayJourney : public MapJourney {
protected:
    void Play(std::vector<ObjectSavingInfo> groups) {
        Start();
        Put(MapPath("Village.quelora"), RecordEnvelope::Encode(SaveInfo{.ObjectsSavingList = std::move(groups)}));
        GameManager::Instance->IsPlaying = true;
        GameManager::IsInMenu = false;
        GameManager::Instance->StartRoutine(
            LevelEditorSaveLoad::LoadLevelPlayMode(nullptr, LevelEditorSaveLoad::MapsFolder(), "Village"));
        WaitUntilLoaded();
        CameraMovement::Instance->SetCameraPosition({0, 0}, true);
    }

    // The first object of that name is returned. It has to exist, since a miss would pass on the
    // index one past the end.
    static SceneObject& Named(const std::string& name) {
        const auto nameOf = [](const auto& placed) { return placed->Name(); };
        return Placed(std::ranges::find(PlacedObjects(), name, nameOf) - PlacedObjects().begin());
    }

    static Vec2 OnScreen(Vec2 point) { return Driver::Flip(Camera::Main()->WorldToScreen(point)); }
    static Vec2 InWorld(Vec2 position) { return Camera::Main()->ScreenToWorld(Driver::Flip(position)); }
};

// Measures the straight distance and not each coordinate: (1.015, 2.015) is not at (1, 2), being
// about 0.021 away.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is at " << arg.x << ", " << arg.y;
    return Distance(arg, Vec2(x, y)) < 0.02f;
}

}  // namespace quelora
