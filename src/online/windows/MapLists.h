#pragma once

#include <memory>
#include <string>

#include "platform/scene/Routine.h"

namespace quelora {

class SceneObject;
struct MapInfo;

/// What the windows that show online maps do alike.
namespace MapLists {

/// Below zero when `a` comes first.
inline int HighestFirst(double a, double b) {
    return (a < b) - (a > b);
}

/// The share of the votes that are likes; 0 without votes.
float LikeRatio(const MapInfo& map);
/// Such as "33%", or "-" for a map that nobody has played.
std::string ClearPercent(const MapInfo& map);
/// Fills in the entry's children "NameOfTheMap", "Likes" and "ClearPercent".
void ShowSummary(const MapInfo& map, const SceneObject& entry);

/// A list ignores the keys while a dialog or the loading screen is over it.
bool IsCovered();
bool HasCompleted(const MapInfo& map);
/// Says whether it is a favourite now.
bool ToggleFavorite(const MapInfo& map);
/// Leaves the menus for the map that `loader` brings.
void Play(std::shared_ptr<MapInfo> map, Routine loader);

}  // namespace MapLists
}  // namespace quelora
