#pragma once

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

}  // namespace quelora
