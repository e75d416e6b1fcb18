/*
 * Lists the achievements and gives each its name as text. Both lists hold the same 19 entries in
 * the same order, so the value of an enumerator is also the index of its name: CompleteAnOnlineMap
 * is 14 and its name stands at index 14.
 */
#pragma once

#include <array>
#include <string_view>

namespace quelora {

/// The achievements, by the identifiers that a store's game services know them by.
enum class AchievementNames {
    FindAnObjective,
    FindTenObjectives,
    FindTwentyFiveObjectives,
    FindFiftyObjectives,
    FindOneHundredObjectives,
    FindAllObjectivesOfAMap,
    FindAllObjectivesOfFiveMaps,
    FindAllObjectivesOfTenMaps,
    FindAllObjectivesOfFifteenMaps,
    FindAllObjectivesOfAllMaps,
    FindAllCavemenObjectives,
    FindAllMedievalObjectives,
    FindAllEgyptianObjectives,
    FindAllWesternObjectives,
    CompleteAnOnlineMap,
    CompleteFiveOnlineMaps,
    CompleteTenOnlineMaps,
    CompleteTwentyFiveOnlineMaps,
    CompleteFiftyOnlineMaps
};

// Only the type of the argument matters, to choose the overload. The array takes its size from the
// list, so a name left out still compiles and shifts those after it.
constexpr auto EnumNames(AchievementNames) {
    return std::to_array<std::string_view>(
        {"FindAnObjective", "FindTenObjectives", "FindTwentyFiveObjectives", "FindFiftyObjectives",
         "FindOneHundredObjectives", "FindAllObjectivesOfAMap", "FindAllObjectivesOfFiveMaps",
         "FindAllObjectivesOfTenMaps", "FindAllObjectivesOfFifteenMaps", "FindAllObjectivesOfAllMaps",
         "FindAllCavemenObjectives", "FindAllMedievalObjectives", "FindAllEgyptianObjectives",
         "FindAllWesternObjectives", "CompleteAnOnlineMap", "CompleteFiveOnlineMaps", "CompleteTenOnlineMaps",
         "CompleteTwentyFiveOnlineMaps", "CompleteFiftyOnlineMaps"});
}

}  // namespace quelora
