/*
 * Checks when SaveInfo::LooksLike takes two maps for the same. A small village is built afresh for
 * each case, one change is made to it, and the result is compared with an untouched village in
 * both directions. Names, order and tiny rounding must not matter, while places, parents, hints,
 * layers, kinds, counts and the background must. The changes reach objects by index, so they rely
 * on the cottage being group 0, the keys group 1 and the crate group 2.
 */
#include <gmock/gmock.h>

#include <functional>

#include "maps/records/SaveInfo.h"

namespace quelora {
namespace {

constexpr int COTTAGE = 2001, KEY = 2301, CRATE = 2402;

/// A key in a cottage, a crate, and a key beside the crate.
SaveInfo Village() {
    // Objects refer to each other by number: the first key's ParentObjId 0 is the cottage's
    // ObjectName "0". Renaming an object therefore means changing the ids that point to it as
    // well.
    return {.LevelName = "Village",
            .ObjectsSavingList = {{COTTAGE, {{.ObjectName = "0", .Location = {1, 2}, .Scale = 1.5f}}},
                                  {KEY,
                                   {{.ObjectName = "1",
                                     .IsObjective = true,
                                     .TooltipInfo = "In the cottage",
                                     .Location = {1.2f, 2.1f},
                                     .Scale = 0.5f,
                                     .ParentObjId = 0},
                                    {.ObjectName = "3", .IsObjective = true, .TooltipInfo = "By the crate"}}},
                                  {CRATE, {{.ObjectName = "2", .Location = {-0.5f, 0}, .DepthLayer = 3}}}},
            .TimePeriodColor = 2};
}

void EachObject(SaveInfo& map, const std::function<void(SaveObjectSpecificData&)>& change) {
    for (ObjectSavingInfo& group : map.ObjectsSavingList) {
        for (SaveObjectSpecificData& object : group.ObjectData) change(object);
    }
}

TEST(SaveInfo, LooksLikeTheSameMapNamedListedAndRoundedOtherwise) {
    const struct {
        const char* Change;
        std::function<void(SaveInfo&)> Make;
        bool LooksLike;
    } cases[] = {
        {"nothing", [](SaveInfo&) {}, true},
        {"its name and its upload mark",
         [](SaveInfo& map) {
             map.LevelName = "Dorf";
             map.HasBeenUploadedToServer = true;
         },
         true},
        {"the names and order of its objects",
         [](SaveInfo& map) {
             // The keys are the middle one of three groups, so they are still at index 1 after
             // this and the next line reverses them, not the crate.
             std::ranges::reverse(map.ObjectsSavingList);
             std::ranges::reverse(map.ObjectsSavingList[1].ObjectData);
             EachObject(map, [](SaveObjectSpecificData& object) {
                 object.ObjectName = std::to_string(10 + std::stoi(object.ObjectName));
                 // The parent id moves with the names, so the first key, now "11", still belongs
                 // to the cottage, now "10". A negative id means no parent and must stay: -1 + 10
                 // would be 9, which names no object.
                 if (object.ParentObjId >= 0) object.ParentObjId += 10;
             });
         },
         true},
        {"a rounding of every place and scale",
         [](SaveInfo& map) {
             EachObject(map, [](SaveObjectSpecificData& object) {
                 // These steps are larger than the spacing of floats near 1 or 2, so the stored
                 // numbers really change. The comparison has to bear 0.000002 here, but not the
                 // move to 0.05 in the next case.
                 object.Location.x += 2e-6f;
                 object.Location.y -= 1e-6f;
                 object.Scale *= 1 + 1e-6f;
             });
         },
         true},
        {"a key moved a little", [](SaveInfo& map) { map.ObjectsSavingList[1].ObjectData[1].Location.x = 0.05f; },
         false},
        {"a key out of its cottage", [](SaveInfo& map) { map.ObjectsSavingList[1].ObjectData[0].ParentObjId = -1; },
         false},
        {"the cottage moved with its key",
         [](SaveInfo& map) {
             // Cottage and key move by the same amount, so the key keeps its offset of (0.2, 0.1)
             // from its parent. Comparing children only with their parents would miss the change.
             map.ObjectsSavingList[0].ObjectData[0].Location.x += 1;
             map.ObjectsSavingList[1].ObjectData[0].Location.x += 1;
         },
         false},
        {"a hint", [](SaveInfo& map) { map.ObjectsSavingList[1].ObjectData[1].TooltipInfo = "Near the crate"; }, false},
        {"a layer", [](SaveInfo& map) { map.ObjectsSavingList[2].ObjectData[0].DepthLayer = 4; }, false},
        {"a key for a crate", [](SaveInfo& map) { map.ObjectsSavingList[1].ObjectId = CRATE; }, false},
        {"one crate more", [](SaveInfo& map) { map.ObjectsSavingList[2].ObjectData.push_back({.ObjectName = "4"}); },
         false},
        {"the background", [](SaveInfo& map) { map.TimePeriodColor = 3; }, false},
    };
    for (const auto& [change, make, looksLike] : cases) {
        SaveInfo other = Village();
        make(other);
        EXPECT_EQ(Village().LooksLike(other), looksLike) << change;
        // Asked the other way round too, because a one-sided search could pass: with one crate
        // more, all objects of the plain village are still found in the other map.
        EXPECT_EQ(other.LooksLike(Village()), looksLike) << change;
    }
}

}  // namespace
}  // namespace quelora
