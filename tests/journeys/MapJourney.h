#pragma once

#include "frame/GameManager.h"
#include "frame/common/Term.h"
#include "journeys/Journey.h"
#include "maps/LevelEditorSaveLoad.h"
#include "maps/UniqueIdentificationComponent.h"
#include "maps/records/RecordEnvelope.h"
#include "platform/storage/Files.h"

namespace quelora {

/// A journey on small maps that the test writes itself.
class MapJourney : public Journey {
protected:
    // Catalogue ids.
    static constexpr int COTTAGE = 2001, FARMER = 2101, KEY = 2301, CRATE = 2402;
    static constexpr int STANDING_LAYER = 9;

    std::string MapPath(const std::string& file) const { return DataPath("SaveFiles/Maps/" + file); }

    static void Put(const std::string& path, const std::string& content) { ASSERT_TRUE(Files::Write(path, content)); }

    /// Opens a local map for editing, as the load window does.
    void Load(const std::string& name) {
        GameManager::Instance->StartRoutine(LevelEditorSaveLoad::LoadLevel(LevelEditorSaveLoad::MapsFolder(), name));
        WaitUntilLoaded();
    }

    /// Starts the game and opens these objects as the map "Village".
    void Edit(std::vector<ObjectSavingInfo> groups, int color = 0) {
        Start();
        const SaveInfo map{.ObjectsSavingList = std::move(groups), .TimePeriodColor = color};
        Put(MapPath("Village.quelora"), RecordEnvelope::Encode(map));
        Load("Village");
    }

    static auto& PlacedObjects() { return UniqueIdentificationComponent::AllUniqueObjects; }
    static SceneObject& Placed(std::size_t index) { return PlacedObjects().at(index)->Object(); }
};

}  // namespace quelora
