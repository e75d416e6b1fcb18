#include <algorithm>
#include <map>

#include "bake/job/Parallel.h"
#include "bake/maps/MapChecks.h"
#include "maps/records/HintTerm.h"

namespace quelora {
namespace {

constexpr std::size_t MOST_OBJECTIVES = 20;
constexpr float LEAST_SHOWING = 1.0f / 3;
/// How far a tap reaches at the closest zoom.
constexpr float TAP_RADIUS = 0.32f;
constexpr float MASK_DENSITY = 100;
constexpr int OPAQUE_ALPHA = 128, SAMPLES_ACROSS = 32;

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
        Refuse(_objective.Where, "no tap reaches the objective {}: the {} of line {} is too close and takes it", name,
               best.TapThief->Type->Name, best.TapThief->Where.Line);
    }

private:
    struct Neighbour {
        const PlacedObject* Object;
        bool IsInFront;
    };

    struct View {
        float Showing = 0;
        /// Set if every tap on what shows goes to something else.
        const PlacedObject* TapThief = nullptr;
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
        for (const Vec2 point : showing) {
            const auto takesTap = [&](const PlacedObject* thief) { return thief->IsWithin(TAP_RADIUS, point); };
            const auto thief = std::ranges::find_if(thieves, takesTap);
            view.TapThief = thief == thieves.end() ? nullptr : *thief;
            if (!view.TapThief) break;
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
