#include <algorithm>
#include <map>
#include <span>

#include "bake/job/Parallel.h"
#include "bake/maps/MapChecks.h"
#include "maps/records/HintTerm.h"

namespace quelora {
namespace {

constexpr std::size_t MOST_OBJECTIVES = 20;
constexpr float LEAST_SHOWING = 1.0f / 3;
constexpr float MASK_DENSITY = 100;
constexpr int OPAQUE_ALPHA = 128, SAMPLES_ACROSS = 32;

/// The camera's orthographic sizes at the zoom that every map starts at, and at the widest.
constexpr float START_SIZE = 6, WIDEST_SIZE = 10;

/// How far a tap reaches, in world units, as the game's tap works it out from the camera's orthographic size.
constexpr float TapRadius(float orthographicSize) {
    constexpr float SMALLEST = 0.2f, LARGEST = 0.8f;
    return SMALLEST + (LARGEST - SMALLEST) * orthographicSize / WIDEST_SIZE;
}

/// At the zooms that players keep to, they tap the middle of what they see. Closer in, a tap reaches less far, and so
/// takes nothing that it would not take at the start zoom.
struct Zoom {
    const char* Name;
    float TapRadius;
};
constexpr Zoom PLAYED_ZOOMS[] = {{"start", TapRadius(START_SIZE)}, {"widest", TapRadius(WIDEST_SIZE)}};

/// Of the objects that win a tap over an objective, the first that a tap of that reach at the point would touch.
const PlacedObject* TakerOfTap(std::span<const PlacedObject* const> thieves, float radius, Vec2 point) {
    const auto thief =
        std::ranges::find_if(thieves, [&](const PlacedObject* one) { return one->IsWithin(radius, point); });
    return thief == thieves.end() ? nullptr : *thief;
}

/// Where a player would tap a shape: the point of it that is nearest to its centre of mass.
Vec2 MiddleOf(std::span<const Vec2> points) {
    Vec2 centre(0);
    for (const Vec2 point : points) centre += point / float(points.size());
    return *std::ranges::min_element(points, {}, [&](Vec2 point) { return Distance(point, centre); });
}

/// Looks at one objective as a player would who has opened its building and broken its cover.
class Inspection {
public:
    Inspection(const PlacedObject& objective, PlacedObjects objects, const std::vector<const PlacedObject*>& order)
        : _objective(objective) {
        const PlacedObject* building = objective.IsIndoors() ? &objects[objective.Building] : nullptr;
        bool isInFront = false;
        for (const PlacedObject* other : order) {
            const bool isShutAway = other->IsIndoors() && other->Building != objective.Building;
            // A walker hides nothing for long.
            if (other != &objective && other != building && !isShutAway && other->Path.empty()) {
                _neighbours.push_back({other, isInFront});
            }
            isInFront |= other == &objective;
        }
        SampleObjective();
    }

    /// A walking objective passes if it is fair anywhere on its way.
    void Judge() {
        View best;
        for (const Vec2 place : _objective.Footsteps()) {
            const View view = LookAt(place - _objective.Position);
            if (view.Showing >= LEAST_SHOWING && !view.TapThief) return;
            if (view.Showing >= best.Showing) best = view;
        }
        const std::string& name = _objective.Type->Name;
        if (best.Showing < LEAST_SHOWING) {
            Refuse(_objective.Where, "only {:.0f}% of the objective {} shows; it needs a third", best.Showing * 100,
                   name);
        }
        Refuse(_objective.Where, "at the {} zoom a tap on the middle of the objective {} goes to the {} of line {}",
               best.At->Name, name, best.TapThief->Type->Name, best.TapThief->Where.Line);
    }

private:
    struct Neighbour {
        const PlacedObject* Object;
        bool IsInFront;
    };

    struct View {
        float Showing = 0;
        /// Set if a tap on the middle of what shows goes to something else at that zoom.
        const PlacedObject* TapThief = nullptr;
        const Zoom* At = nullptr;
    };

    bool IsPainted(const PlacedObject& object, Vec2 point) {
        if (!object.Bounds().Contains(point)) return false;
        const ObjectType& type = *object.Type;
        Bitmap& mask = _masks[&type];
        if (mask.IsEmpty()) mask = type.Drawing.Draw(type.Look(false), MASK_DENSITY, ObjectDrawing::Shadow::Without);
        const glm::ivec2 pixel = mask.ToPixels(object.Placement().Inverse() * point);
        return mask.AlphaAt(pixel.x, pixel.y) >= OPAQUE_ALPHA;
    }

    void SampleObjective() {
        const Rect bounds = _objective.Bounds();
        for (int i = 0; i < SAMPLES_ACROSS * SAMPLES_ACROSS; ++i) {
            const Vec2 share = (Vec2(i % SAMPLES_ACROSS, i / SAMPLES_ACROSS) + 0.5f) / float(SAMPLES_ACROSS);
            const Vec2 point = bounds.Min + share * bounds.Size();
            if (IsPainted(_objective, point)) _samples.push_back(point);
        }
    }

    View LookAt(Vec2 shift) {
        std::vector<Vec2> showing = _samples;
        for (Vec2& point : showing) point += shift;
        const std::vector<Vec2> whole = showing;
        std::vector<const PlacedObject*> thieves;
        for (const Neighbour& other : _neighbours) {
            const ObjectType& type = *other.Object->Type;
            const auto hides = [&](Vec2 point) { return other.IsInFront && IsPainted(*other.Object, point); };
            if (type.Breaks() && std::ranges::any_of(whole, hides)) continue;
            std::erase_if(showing, hides);
            if (type.Breaks() || type.IsBuilding()) thieves.push_back(other.Object);
        }

        View view{whole.empty() ? 0 : float(showing.size()) / whole.size()};
        if (showing.empty()) return view;
        const Vec2 middle = MiddleOf(showing);
        for (const Zoom& zoom : PLAYED_ZOOMS) {
            view.TapThief = TakerOfTap(thieves, zoom.TapRadius, middle);
            view.At = &zoom;
            if (view.TapThief) break;
        }
        return view;
    }

    const PlacedObject& _objective;
    std::vector<Neighbour> _neighbours;
    std::vector<Vec2> _samples;
    std::map<const ObjectType*, Bitmap> _masks;
};

void CheckIdentity(const PlacedObject& objective, PlacedObjects objects) {
    if (HintTerm(objective.Hint).empty()) {
        Refuse(objective.Where, "the key {} holds no category of hints, such as MIDDLEAGES", objective.Hint);
    }
    for (const PlacedObject& other : objects) {
        if (&other == &objective || other.Type != objective.Type) continue;
        Refuse(objective.Where, "the objective {} occurs again in line {}", objective.Type->Name, other.Where.Line);
    }
}

}  // namespace

void CheckObjectives(PlacedObjects objects) {
    std::vector<const PlacedObject*> objectives;
    for (const PlacedObject& object : objects) {
        if (object.IsObjective()) objectives.push_back(&object);
        if (objectives.size() > MOST_OBJECTIVES)
            Refuse(object.Where, "a map has at most {} objectives", MOST_OBJECTIVES);
    }
    const std::vector<const PlacedObject*> order = BackToFront(objects);
    InParallel(objectives.size(), [&](std::size_t i) {
        CheckIdentity(*objectives[i], objects);
        Inspection(*objectives[i], objects, order).Judge();
    });
}

}  // namespace quelora
