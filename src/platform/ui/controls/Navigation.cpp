// Which controls keys can reach, and which one lies in each direction.

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/Selectable.h"
#include "platform/ui/graphics/Canvas.h"
#include "platform/ui/graphics/Graphic.h"

namespace quelora {

namespace {

/// A step to the side costs this much more than a step ahead, so that keys keep to a row or a column.
constexpr float SIDESTEP_WEIGHT = 4;
/// Among controls that are equally far, the one whose middle is best lined up wins.
constexpr float MISALIGNMENT_WEIGHT = 0.05f;

int SortingOrderOf(const SceneObject* object) {
    for (; object; object = object->Parent()) {
        const auto* canvas = object->GetComponent<Canvas>();
        if (canvas && (canvas->OverrideSorting || !object->Parent())) return canvas->SortingOrder;
    }
    return 0;
}

/// Greater for what is drawn later.
std::vector<std::ptrdiff_t> DrawingOrder(const SceneObject& object) {
    std::vector<std::ptrdiff_t> order;
    for (const SceneObject* node = &object; node; node = node->Parent()) {
        const auto& siblings = node->Parent() ? node->Parent()->Children() : Scene::Roots();
        order.push_back(std::ranges::find(siblings, node) - siblings.begin());
    }
    order.push_back(SortingOrderOf(&object));
    std::ranges::reverse(order);
    return order;
}

bool IsBlocker(const SceneObject& object) {
    return object.Name == "Blocker" || object.Name == "InputBlocker";
}

/// The scroll view that the object lies in, if any.
const ScrollView* ListOf(const SceneObject& object) {
    return object.GetComponentInParent<ScrollView>();
}

/// How far it is from one rectangle to another for a key; infinite unless `to` lies that way.
float Cost(const Rect& from, const Rect& to, Heading heading) {
    const int ahead = heading == Heading::Left || heading == Heading::Right ? 0 : 1;
    const int aside = 1 - ahead;
    const bool rising = heading == Heading::Right || heading == Heading::Up;
    const bool liesThatWay = rising ? to.Center()[ahead] > from.Max[ahead] || to.Min[ahead] > from.Center()[ahead]
                                    : to.Center()[ahead] < from.Min[ahead] || to.Max[ahead] < from.Center()[ahead];
    const auto gap = [&](int axis) {
        return std::max({0.0f, to.Min[axis] - from.Max[axis], from.Min[axis] - to.Max[axis]});
    };
    // A narrow control under the end of a wide one lies below it, not beside it.
    const bool isInSameColumn = ahead == 0 && gap(0) == 0 && gap(1) > 0;
    if (!liesThatWay || isInSameColumn) return std::numeric_limits<float>::infinity();
    return gap(ahead) + gap(aside) * SIDESTEP_WEIGHT +
           std::abs(to.Center()[aside] - from.Center()[aside]) * MISALIGNMENT_WEIGHT;
}

}  // namespace

std::vector<Selectable*> Selectable::All() {
    std::vector<Selectable*> controls = Scene::FindAll<Selectable>();
    std::erase_if(controls, [](const Selectable* control) { return !control->IsReachable(); });
    return controls;
}

bool Selectable::IsReachable() const {
    return IsUsable() && GetRect() && Navigation.Mode != NavigationMode::None && !IsBlocked();
}

bool Selectable::IsBlocked() const {
    // An entry that is scrolled out of sight is covered when its list is.
    const ScrollView* list = ListOf(Object());
    const RectTransform* rect = list ? list->GetRect() : GetRect();
    if (!rect) return false;
    return std::ranges::any_of(Canvas::Raycast(rect->WorldRect().Center()), [this](const Graphic* hit) {
        const SceneObject& cover = hit->Object();
        return IsBlocker(cover) && !cover.IsDestroyed() && DrawingOrder(cover) > DrawingOrder(Object());
    });
}

Selectable* Selectable::FindNeighbour(Heading heading) const {
    if (Navigation.Mode == NavigationMode::None) return nullptr;
    if (Navigation.Mode == NavigationMode::Explicit) {
        const std::array links{Navigation.Up, Navigation.Down, Navigation.Left, Navigation.Right};
        Selectable* link = links[static_cast<size_t>(heading)].Get();
        if (!link || link->IsReachable()) return link;
    }
    return NearestTowards(heading);
}

Selectable* Selectable::NearestTowards(Heading heading) const {
    if (!GetRect()) return nullptr;
    const Rect from = GetRect()->WorldRect();
    const ScrollView* ownList = ListOf(Object());
    Selectable* nearest = nullptr;
    // The entries of a list come before what lies around it, since those out of sight may overlap anything.
    std::pair best{true, std::numeric_limits<float>::infinity()};
    for (Selectable* other : All()) {
        const ScrollView* list = ListOf(other->Object());
        const Rect to = other->GetRect()->WorldRect();
        const bool isOutOfSight = list && list != ownList && !list->GetRect()->WorldRect().Overlaps(to);
        const std::pair rank{ownList && list != ownList, Cost(from, to, heading)};
        if (other == this || isOutOfSight || std::isinf(rank.second) || rank >= best) continue;
        nearest = other;
        best = rank;
    }
    return nearest;
}

}  // namespace quelora
