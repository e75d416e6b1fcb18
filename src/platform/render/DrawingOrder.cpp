#include "platform/render/DrawingOrder.h"

#include <algorithm>
#include <tuple>

#include "platform/render/Renderer.h"
#include "platform/render/Roster.h"
#include "platform/render/SortingGroup.h"

namespace quelora {
namespace {

/// A renderer or a group, among the others of the group around it. Both are known by their creation numbers.
struct Entry {
    static constexpr std::int64_t NO_GROUP = 0;

    std::int64_t Group;
    bool IsNestedGroup;
    int Order;
    float Depth;
    std::int64_t Number;
    /// Null for a group.
    const Renderer* Drawn;

    auto Key() const { return std::tie(Group, IsNestedGroup, Order, Depth, Number); }
    bool operator<(const Entry& other) const { return Key() < other.Key(); }
    bool operator==(const Entry& other) const { return Number == other.Number; }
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

Entry SortedEntry(const Sortable& item, const SortingGroup* group, const Renderer* drawn) {
    return {.Group = group ? group->CreationNumber() : Entry::NO_GROUP,
            .IsNestedGroup = group != nullptr,
            .Order = item.SortingOrder,
            .Depth = -item.Object().Position().y,
            .Number = item.CreationNumber(),
            .Drawn = drawn};
}

void AddWithItsGroups(const Renderer& renderer, std::vector<Entry>& entries) {
    const SortingGroup* group = GroupAround(&renderer.Object());
    if (!group) return entries.push_back(SortedEntry(renderer, nullptr, &renderer));

    entries.push_back({.Group = group->CreationNumber(),
                       .Order = PlaceInTree(group->Object(), renderer.Object()),
                       .Number = renderer.CreationNumber(),
                       .Drawn = &renderer});
    while (group) {
        const SortingGroup* outer = GroupAround(group->Object().Parent());
        entries.push_back(SortedEntry(*group, outer, nullptr));
        group = outer;
    }
}

void Flatten(const std::vector<Entry>& sorted, std::int64_t group, std::vector<const Renderer*>& order) {
    auto entry = std::ranges::lower_bound(sorted, group, {}, &Entry::Group);
    for (; entry != sorted.end() && entry->Group == group; ++entry) {
        if (entry->Drawn) {
            order.push_back(entry->Drawn);
        } else {
            Flatten(sorted, entry->Number, order);
        }
    }
}

}  // namespace

std::vector<const Renderer*> DrawingOrder(const Rect& view) {
    std::vector<Entry> entries;
    Roster<Renderer>::VisitActive([&](const Renderer& renderer) {
        if (renderer.Reaches(view)) AddWithItsGroups(renderer, entries);
    });
    std::sort(entries.begin(), entries.end());
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());

    std::vector<const Renderer*> order;
    Flatten(entries, Entry::NO_GROUP, order);
    return order;
}

}  // namespace quelora
