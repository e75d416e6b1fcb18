/*
 * Builds a large map out of pieces of the story maps. The records of all stories are first sorted
 * into objectives, walkers and others; each new object's number then decides which list it is
 * drawn from. The drawn copy gets a new name and place and joins the group of its object id.
 */
#include "bench/CrowdedMap.h"

#include <algorithm>

#include "bake/maps/Dice.h"
#include "bench/Checkpoint.h"
#include "bench/StoryMap.h"
#include "finding/camera/CameraMovement.h"

namespace quelora {
namespace {

constexpr int WALKERS = 3, OF_EVERY = 20;
constexpr int OBJECTIVES = 12;
constexpr int POINTS_OF_A_PATH = 3;
constexpr float REACH_OF_A_PATH = 3;

struct Sample {
    int ObjectId;
    SaveObjectSpecificData Record;
};

struct Samples {
    std::vector<Sample> Objectives, Walkers, Others;

    std::vector<Sample>& Like(const SaveObjectSpecificData& record) {
        // Walking is tested first, so an objective that walks counts as a walker.
        if (record.MovingLocations.size() > 1) return Walkers;
        return record.IsObjective ? Objectives : Others;
    }

    // Of every twenty numbers, 0 to 2 walk and 3 may be an objective; the rest are others.
    // Objectives are the numbers 3, 23 and so on up to 223, so maps of 250 and of 2000 objects
    // both have twelve.
    const std::vector<Sample>& ForNumber(int number) const {
        if (number % OF_EVERY < WALKERS) return Walkers;
        return number % OF_EVERY == WALKERS && number / OF_EVERY < OBJECTIVES ? Objectives : Others;
    }
};

Samples SamplesOfTheStories() {
    Samples samples;
    for (const StoryMap& map : StoryMap::All()) {
        for (const auto& [id, records] : map.Read().ObjectsSavingList) {
            for (const auto& record : records) samples.Like(record).push_back({id, record});
        }
    }
    return samples;
}

void PlaceAnywhere(SaveObjectSpecificData& record, Dice& dice) {
    const Vec2 half = Vec2(float{WINDOW_WIDTH} / WINDOW_HEIGHT, 1) * CameraMovement::CameraMaxZoom;
    const Rect view{-half, half};
    const Vec2 place = dice.Within(view);
    record.Location = {place.x, place.y};
    // The parent belongs to the story map and need not have been drawn into this one.
    record.ParentObjId = SaveObjectSpecificData::NO_PARENT;
    if (record.MovingLocations.size() <= 1) return record.MovingLocations.clear();

    // Keeps the number of objectives to what ForNumber hands out, since a walker may have been one
    // in its story.
    record.IsObjective = false;
    record.MovingLocations = {record.Location};
    while (record.MovingLocations.size() < POINTS_OF_A_PATH) {
        // Each further point lies within 3 units of the start along both axes, not of the point
        // before, and is cut to the view.
        const Vec2 point = dice.Within(view.Intersection({place - REACH_OF_A_PATH, place + REACH_OF_A_PATH}));
        record.MovingLocations.emplace_back(point.x, point.y);
    }
}

}  // namespace

SaveInfo CrowdedMap(int objects) {
    const Samples samples = SamplesOfTheStories();
    Dice dice("Crowd");
    SaveInfo map;
    auto& groups = map.ObjectsSavingList;
    for (int number = 0; number < objects; ++number) {
        const std::vector<Sample>& choice = samples.ForNumber(number);
        // This is a copy, so the same sample can be drawn again unchanged. The chosen list must
        // not be empty.
        auto [id, record] = choice[dice.Below(choice.size())];
        record.ObjectName = std::to_string(number);
        PlaceAnywhere(record, dice);

        auto group = std::ranges::find(groups, id, &ObjectSavingInfo::ObjectId);
        if (group == groups.end()) group = groups.insert(group, {id});
        group->ObjectData.push_back(std::move(record));
    }
    return map;
}

}  // namespace quelora
