/*
 * Answers questions about the objects of a map: what covers a point, what is drawn over what, and
 * where a walker treads. Draw order rests on IsBehind, which breaks ties by address, so both
 * objects must belong to the same list.
 */
#include "bake/maps/PlacedObject.h"

#include <algorithm>
#include <tuple>

namespace quelora {
namespace {

constexpr float STRIDE = 0.25f;

/// Among equals the game draws first what it made first, which for one type is the order of the list.
bool IsBehind(const PlacedObject* a, const PlacedObject* b) {
    return std::tuple(a->DepthLayer, -a->Position.y, a) < std::tuple(b->DepthLayer, -b->Position.y, b);
}

}  // namespace

ObjectType::ObjectType(AssetSources& sources, const std::string& period, const std::string& name)
    : ObjectSource(sources, period, name), Collider(ColliderOf(Drawing, Look(false))), Bounds(BoundsOf(Collider)) {}

bool PlacedObject::IsWithin(float distance, Vec2 point) const {
    // The distance is found in the object's own coordinates and scaled back: 0.3 at a scale of 2
    // is 0.6 in the world. The scale must not be 0.
    return Grown(Bounds(), distance).Contains(point) &&
           DistanceOutside(Type->Collider, Placement().Inverse() * point) * std::abs(Scale) <= distance;
}

std::vector<Vec2> PlacedObject::Footsteps() const {
    std::vector<Vec2> steps{Position};
    for (std::size_t i = 1; i < Path.size(); ++i) {
        // Strides come out shorter than 0.25: a leg of length 1 is split into 5 of 0.2.
        const int count = 1 + int(Distance(Path[i - 1], Path[i]) / STRIDE);
        for (int step = 1; step <= count; ++step) steps.push_back(Lerp(Path[i - 1], Path[i], float(step) / count));
    }
    return steps;
}

std::vector<const PlacedObject*> BackToFront(PlacedObjects objects) {
    std::vector<const PlacedObject*> order;
    for (const PlacedObject& object : objects) order.push_back(&object);
    const auto outermost = [&](const PlacedObject* one) { return one->IsIndoors() ? &objects[one->Building] : one; };
    std::ranges::sort(order, [&](const PlacedObject* a, const PlacedObject* b) {
        if (outermost(a) != outermost(b)) return IsBehind(outermost(a), outermost(b));
        // Both stand in one building here, or one is the building itself, which goes before what
        // stands in it.
        return a->IsIndoors() == b->IsIndoors() ? IsBehind(a, b) : b->IsIndoors();
    });
    return order;
}

const PlacedObject* GroundAt(PlacedObjects objects, Vec2 point) {
    const PlacedObject* top = nullptr;
    for (const PlacedObject& piece : objects) {
        if (!piece.Type->LiesFlat() || piece.IsIndoors() || (piece.IsScattered && !piece.Type->IsWater)) continue;
        if ((!top || IsBehind(top, &piece)) && piece.Covers(point)) top = &piece;
    }
    return top;
}

Rect BoundsOf(PlacedObjects objects) {
    Rect bounds = objects.empty() ? Rect() : objects.front().Bounds();
    for (const PlacedObject& object : objects) bounds = bounds.Union(object.Bounds());
    return bounds;
}

}  // namespace quelora
