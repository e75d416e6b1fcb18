#include <algorithm>
#include <cstdlib>
#include <map>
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

    /// A map that the loader accepts is put into the scene, saved from it twice, opened again and saved once more.
    /// Every save gives the same bytes, and the first holds every object where the map put it.
    void SaveAndOpenAgain(const Result<SaveInfo>& read, const std::string& what) {
        ++_maps;
        if (!read) {
            ++_refused;
            return;
        }
        const SaveInfo& map = *read;
        Put(MapPath("Map.quelora"), RecordEnvelope::Encode(map));
        Load("Map");
        ASSERT_TRUE(Save()) << what;
        const std::string first = Files::Read(MapPath("Map.quelora")).value();
        ASSERT_TRUE(Save()) << what;
        EXPECT_TRUE(Files::Read(MapPath("Map.quelora")) == first) << "saved again: " << what;
        const SaveInfo saved = RecordEnvelope::Decode<SaveInfo>(first).value();
        Load("Map");
        ASSERT_TRUE(Save()) << what;
        const auto again = Files::Read(MapPath("Map.quelora")).and_then(RecordEnvelope::Decode<SaveInfo>).value();
        EXPECT_TRUE(RecordEnvelope::EncodeJson(again) == RecordEnvelope::EncodeJson(NamedInFileOrder(saved)))
            << "opened and saved again: " << what;
        ExpectAsRead(saved, map, what);
        EXPECT_THAT(TakeErrors(), IsEmpty()) << what;
    }

    /// Saving names the objects by the order in which they were placed, and opening places them in the order of the
    /// file. Where a file lists one catalogue object in two groups, the two orders differ at the first save.
    static SaveInfo NamedInFileOrder(SaveInfo map) {
        std::map<std::string, int> names;
        for (const auto& group : map.ObjectsSavingList) {
            for (const auto& object : group.ObjectData) names.emplace(object.ObjectName, std::ssize(names));
        }
        for (auto& group : map.ObjectsSavingList) {
            for (auto& object : group.ObjectData) {
                object.ObjectName = std::to_string(names.at(object.ObjectName));
                if (const auto parent = names.find(std::to_string(object.ParentObjId)); parent != names.end()) {
                    object.ParentObjId = parent->second;
                }
            }
        }
        return map;
    }

    /// The saved objects in the order in which they were placed, which names them.
    static std::vector<SaveObjectSpecificData> InPlacingOrder(const SaveInfo& saved) {
        std::vector<SaveObjectSpecificData> objects;
        for (const auto& group : saved.ObjectsSavingList)
            objects.insert(objects.end(), group.ObjectData.begin(), group.ObjectData.end());
        std::ranges::sort(objects, {}, [](const auto& object) { return std::stoi(object.ObjectName); });
        return objects;
    }

    /// Place, scale and path as the map had them; a walker's path begins at its place, as opening makes it.
    static void ExpectAsRead(const SaveInfo& saved, const SaveInfo& read, const std::string& what) {
        const auto objects = InPlacingOrder(saved);
        std::size_t i = 0;
        for (const auto& group : read.ObjectsSavingList) {
            if (!LevelEditorSaveLoad::FindSpawnable(group.ObjectId)) continue;
            for (const auto& object : group.ObjectData) {
                ASSERT_LT(i, objects.size()) << what;
                const SaveObjectSpecificData& written = objects[i++];
                EXPECT_EQ(written.Location, object.Location) << written.ObjectName << " of " << what;
                EXPECT_EQ(written.Scale, object.Scale) << written.ObjectName << " of " << what;
                if (!written.MovingLocations.empty()) {
                    EXPECT_EQ(written.MovingLocations, PathOnceOpened(object)) << written.ObjectName << " of " << what;
                }
            }
        }
        EXPECT_EQ(i, objects.size()) << what;
    }

    static std::vector<PositionSave> PathOnceOpened(const SaveObjectSpecificData& object) {
        const Vec2 start(object.Location.x, object.Location.y);
        std::vector<PositionSave> path = {object.Location};
        for (const PositionSave& point : object.MovingLocations) {
            if (Distance(Vec2(point.x, point.y), start) >= SaveObjectSpecificData::NEAREST_TO_START)
                path.push_back(point);
        }
        return path;
    }

    static Result<> Save() { return LevelEditorSaveLoad::SaveLevel(LevelEditorSaveLoad::MapsFolder(), "Map"); }

    void TearDown() override {
        fmt::print("{} maps, {} of them refused on opening\n", _maps, _refused);
        MapJourney::TearDown();
    }

    int _maps = 0, _refused = 0;
};

TEST_F(RespawnJourney, EveryKeptMapThatOpensIsSavedAsItWasReadAndThenAlwaysTheSame) {
    Start();
    for (const std::string& folder : KeptMapFolders()) {
        for (const std::string& file : Files::List(folder)) {
            SaveAndOpenAgain(Files::Read(folder + file).and_then(RecordEnvelope::DecodeJson<SaveInfo>), folder + file);
            if (HasFatalFailure()) return;
        }
    }
}

TEST_F(RespawnJourney, EveryMadeUpMapThatOpensIsSavedAsItWasReadAndThenAlwaysTheSame) {
    const int seed = FromEnvironment("QUELORA_SEED", 0);
    std::mt19937 dice(seed);
    Start();
    for (int i = 0; i < FromEnvironment("QUELORA_RESPAWNED_MAPS", MADE_UP_MAPS); ++i) {
        const std::string map = RecordEnvelope::EncodeJson(MadeUpMap(dice));
        SaveAndOpenAgain(RecordEnvelope::DecodeJson<SaveInfo>(map), fmt::format("map {} of seed {}: {}", i, seed, map));
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace quelora
