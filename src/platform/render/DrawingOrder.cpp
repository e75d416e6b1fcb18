#include "platform/render/DrawingOrder.h"

#include <algorithm>
#include <compare>

#include "platform/render/LookAhead.h"
#include "platform/render/Roster.h"
#include "platform/render/SortingGroup.h"

namespace quelora {
namespace {

/// The place of a renderer or a group among the others of the group around it.
struct Rank {
    /// False for a group's own pieces, which come before the groups inside it.
    bool IsSorted;
    int Order;
    float Depth;
    std::int64_t Number;

    auto operator<=>(const Rank&) const = default;
};

const SortingGroup* GroupAround(const SceneObject* object) {
    return object ? object->GetComponentInParent<SortingGroup>() : nullptr;
}

int PlaceInTree(const SceneObject& root, const SceneObject& object) {
    int visited = 0, place = 0;
    root.VisitTree([&](const SceneObject& next) {
        if (&next == &object) place = visited;
        ++visited;
    });
    return place;
}

Rank RankOf(const Sortable& item) {
    return {true, item.SortingOrder, -item.Object().Position().y, item.CreationNumber()};
}

const Sortable& Outermost(const Renderer& renderer) {
    const Sortable* outermost = &renderer;
    for (auto* group = GroupAround(&renderer.Object()); group; group = GroupAround(group->Object().Parent())) {
        outermost = group;
    }
    return *outermost;
}

/// Of a renderer that is in a group: the ranks of all its groups from the outside in, and then its own.
std::vector<Rank> RanksOf(const Renderer& renderer) {
    const SortingGroup* group = GroupAround(&renderer.Object());
    std::vector<Rank> ranks{{false, PlaceInTree(group->Object(), renderer.Object()), 0, renderer.CreationNumber()}};
    for (; group; group = GroupAround(group->Object().Parent())) ranks.push_back(RankOf(*group));
    std::ranges::reverse(ranks);
    return ranks;
}

/// Most groups show one renderer, so the outermost rank nearly always settles the order, and the rest is worked out
/// only when it does not.
struct Entry {
    Rank Outermost;
    const Renderer* Drawn;

    bool operator<(const Entry& other) const {
        if (Outermost.Number != other.Outermost.Number) return Outermost < other.Outermost;
        return Drawn != other.Drawn && RanksOf(*Drawn) < RanksOf(*other.Drawn);
    }
};

}  // namespace

std::vector<const Renderer*> DrawingOrder(const Rect& view) {
    std::vector<const Renderer*> active;
    Roster<Renderer>::VisitActive([&](const Renderer& renderer) { active.push_back(&renderer); });

    std::vector<Entry> entries;
    entries.reserve(active.size());
    VisitLookingAhead(active, [&](const Renderer& renderer) {
        if (renderer.Reaches(view)) entries.push_back({RankOf(Outermost(renderer)), &renderer});
    });
    std::sort(entries.begin(), entries.end());

    std::vector<const Renderer*> order(entries.size());
    std::ranges::transform(entries, order.begin(), &Entry::Drawn);
    return order;
}

}  // namespace quelora
