/*
 * Compares two maps for each sort order by handing one key of each to HighestFirst. A negative
 * result puts the first map ahead, which is how ShowOfflinePage uses SortByLikes.
 */
#include <algorithm>

#include "online/windows/EditorLevelSelectionUIWindow.h"
#include "online/windows/MapLists.h"

namespace quelora {
namespace {

// Divides the cleared count by cleared plus played: 3 and 1 give 0.75. The floor of 1 makes a map
// with neither count 0 instead of 0 / 0, and the doubles keep the fraction.
double ClearedShare(const MapInfo& map) {
    const double cleared = map.AmountCleared;
    return cleared / std::max(1.0, cleared + map.AmountPlayed);
}

}  // namespace

using MapLists::HighestFirst;

int EditorLevelSelectionUIWindow::SortByLikes(const MapInfo& a, const MapInfo& b) {
    return HighestFirst(MapLists::LikeRatio(a), MapLists::LikeRatio(b));
}

int EditorLevelSelectionUIWindow::SortByAmountPlayed(const MapInfo& a, const MapInfo& b) {
    return HighestFirst(a.AmountPlayed, b.AmountPlayed);
}

int EditorLevelSelectionUIWindow::SortByClearedAmount(const MapInfo& a, const MapInfo& b) {
    return HighestFirst(a.AmountCleared, b.AmountCleared);
}

int EditorLevelSelectionUIWindow::SortByClearedPercentage(const MapInfo& a, const MapInfo& b) {
    return HighestFirst(ClearedShare(a), ClearedShare(b));
}

int EditorLevelSelectionUIWindow::SortByMostRecent(const MapInfo& a, const MapInfo& b) {
    return HighestFirst(a.CreationTime, b.CreationTime);
}

int EditorLevelSelectionUIWindow::SortByOldest(const MapInfo& a, const MapInfo& b) {
    return -SortByMostRecent(a, b);
}

}  // namespace quelora
