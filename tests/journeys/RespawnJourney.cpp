#include <cstdlib>
#include <random>
#include <span>

#include "journeys/MapJourney.h"
#include "support/FromEnvironment.h"

namespace quelora {
namespace {

using testing::IsEmpty;

/// Where the readers' fuzzer keeps the maps that it found worth keeping. Its long run grows another such folder.
std::vector<std::string> KeptMapFolders() {
    std::vector<std::string> folders = {QUELORA_CORPUS "/map/"};
    if (const char* grown = std::getenv("QUELORA_KEPT_MAPS")) folders.push_back(grown + std::string("/"));
    return folders;
}

constexpr int MADE_UP_MAPS = 40;

// What the scene's arithmetic finds hardest: the edge of the world, sizes next to nothing, and beyond a float's reach
// once multiplied or divided.
constexpr float PLACES[] = {0, 1.5f, -4, 0.3f, 1e6f, -1e6f, 999'999.9f, -123'456.7f};
constexpr float SCALES[] = {1, -1, 0.7f, -1.1f, 1e6f, -1e6f, 0, 1e-40f, -1e-40f, 1e-20f, 3e-23f, 1e-6f};

class RespawnJourney : public MapJourney {
protected:
    /// Buildings, with other buildings and things standing in them.
    static SaveInfo MadeUpMap(std::mt19937& dice) {
        const auto below = [&dice](int count) { return static_cast<int>(dice() % count); };
        const auto any = [&below](std::span<const float> values) { return values[below(std::ssize(values))]; };
        const auto place = [&any] { return PositionSave(any(PLACES), any(PLACES)); };

        const int buildings = 1 + below(3), objects = buildings + 1 + below(3);
        SaveInfo map;
        for (int name = 0; name < objects; ++name) {
            const int id = name < buildings ? COTTAGE : std::array{KEY, CRATE, FARMER}[below(3)];
            auto group = std::ranges::find(map.ObjectsSavingList, id, &ObjectSavingInfo::ObjectId);
            if (group == map.ObjectsSavingList.end()) group = map.ObjectsSavingList.insert(group, {id});
            // The buildings come first, so one of them or none is the parent.
            const int parent = below(buildings + 1) - 1;
            auto& object = group->ObjectData.emplace_back(
                SaveObjectSpecificData{.ObjectName = std::to_string(name),
                                       .Location = place(),
                                       .Scale = any(SCALES),
                                       .DepthLayer = STANDING_LAYER,
                                       .ParentObjId = parent == name ? SaveObjectSpecificData::NO_PARENT : parent});
            if (id == FARMER) {
                for (int point = below(3); point > 0; --point) object.MovingLocations.push_back(place());
            }
        }
        return map;
    }

    /// A map that the loader accepts is put into the scene, saved from it, and opened again.
    void SaveAndOpenAgain(const SaveInfo& map, const std::string& what) {
        if (!RecordEnvelope::DecodeJson<SaveInfo>(RecordEnvelope::EncodeJson(map))) return;
        Put(MapPath("Map.quelora"), RecordEnvelope::Encode(map));
        Load("Map");
        const std::size_t placed = PlacedObjects().size();
        ASSERT_TRUE(LevelEditorSaveLoad::SaveLevel(LevelEditorSaveLoad::MapsFolder(), "Map")) << what;
        Load("Map");
        EXPECT_EQ(PlacedObjects().size(), placed) << what;
        EXPECT_THAT(TakeErrors(), IsEmpty()) << what;
    }
};

TEST_F(RespawnJourney, EveryKeptMapThatOpensCanBeSavedAndOpensAgain) {
    Start();
    for (const std::string& folder : KeptMapFolders()) {
        for (const std::string& file : Files::List(folder)) {
            const auto map = Files::Read(folder + file).and_then(RecordEnvelope::DecodeJson<SaveInfo>);
            if (map) SaveAndOpenAgain(*map, folder + file);
            if (HasFatalFailure()) return;
        }
    }
}

TEST_F(RespawnJourney, EveryMadeUpMapThatOpensCanBeSavedAndOpensAgain) {
    const int seed = FromEnvironment("QUELORA_SEED", 0);
    std::mt19937 dice(seed);
    Start();
    for (int i = 0; i < FromEnvironment("QUELORA_RESPAWNED_MAPS", MADE_UP_MAPS); ++i) {
        const SaveInfo map = MadeUpMap(dice);
        SaveAndOpenAgain(map, fmt::format("map {} of seed {}: {}", i, seed, RecordEnvelope::EncodeJson(map)));
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace quelora
