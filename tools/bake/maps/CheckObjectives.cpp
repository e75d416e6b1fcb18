#include <algorithm>
#include <glm/common.hpp>
#include <map>
#include <span>
#include <tuple>

#include "bake/job/Parallel.h"
#include "bake/maps/MapChecks.h"
#include "finding/records/TapChoice.h"
#include "maps/records/HintTerm.h"

namespace quelora {
namespace {

constexpr std::size_t MOST_OBJECTIVES = 20;
constexpr float LEAST_SHOWING = 1.0f / 3, MOST_GIVEN_AWAY = 1.0f / 4;
constexpr float MASK_DENSITY = 100;
constexpr int OPAQUE_ALPHA = 128, SAMPLES_ACROSS = 32;
/// Taps spread evenly over what shows of an objective: enough that a quarter of them is a steady share.
constexpr std::size_t LEAST_SPREAD = 24;
/// Of a cell of the spread.
constexpr float ON_THE_LINE = 1e-3f;

/// The camera's orthographic sizes at the zoom that every map starts at, and at the widest.
constexpr float START_SIZE = 6, WIDEST_SIZE = 10;
/// The fewest pixels that a screen shows from top to bottom, which makes its pixels the largest.
constexpr float SMALLEST_SCREEN_HEIGHT = 720;

/// At the zooms that players keep to, they tap all over what they see. Closer in, a tap reaches less far, and so
/// takes nothing that it would not take at the start zoom. A tap is judged a pixel wider than the game's, so that a map
/// cannot pass by less than that.
struct Zoom {
    const char* Name;
    float TapRadius;
};
Zoom ZoomOfSize(const char* name, float orthographicSize) {
    const float pixel = 2 * orthographicSize / SMALLEST_SCREEN_HEIGHT;
    return {name, TapReach(orthographicSize / WIDEST_SIZE) + pixel};
}
const Zoom PLAYED_ZOOMS[] = {ZoomOfSize("start", START_SIZE), ZoomOfSize("widest", WIDEST_SIZE)};
const float FARTHEST_REACH = PLAYED_ZOOMS[1].TapRadius;

/// Where a player would tap a shape: the point of it that is nearest to its centre of mass.
Vec2 MiddleOf(std::span<const Vec2> points) {
    Vec2 centre(0);
    for (const Vec2 point : points) centre += point / float(points.size());
    return *std::ranges::min_element(points, {}, [&](Vec2 point) { return Distance(point, centre); });
}

/// An even grid over the points, of at least `LEAST_SPREAD` of them where there are as many: in each of its cells that
/// any point lies in, the one nearest the cell's middle.
std::vector<Vec2> SpreadOver(std::span<const Vec2> points) {
    if (points.size() <= LEAST_SPREAD) return {points.begin(), points.end()};
    const Rect bounds = Rect::Around(points);
    for (int across = 1;; ++across) {
        const Vec2 cell = glm::max(bounds.Size(), Vec2(1e-4f)) / float(across);
        std::map<std::pair<int, int>, Vec2> nearest;
        for (const Vec2 point : points) {
            // The points lie on a grid, and so often on a line between two cells: such a point goes to the upper
            // one, however the division rounds.
            const glm::ivec2 at = glm::min(glm::ivec2((point - bounds.Min) / cell + ON_THE_LINE), across - 1);
            const Vec2 middle = bounds.Min + (Vec2(at) + 0.5f) * cell;
            const auto [place, isNew] = nearest.try_emplace({at.x, at.y}, point);
            if (!isNew && Distance(point, middle) < Distance(place->second, middle)) place->second = point;
        }
        if (nearest.size() < LEAST_SPREAD) continue;
        std::vector<Vec2> spread;
        for (const auto& [at, point] : nearest) spread.push_back(point);
        return spread;
    }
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
            if (view.IsFair()) return;
            if (view.IsBetterThan(best)) best = view;
        }
        const std::string& name = _objective.Type->Name;
        if (best.Showing < LEAST_SHOWING) {
            Refuse(_objective.Where, "only {:.0f}% of the objective {} shows; it needs a third", best.Showing * 100,
                   name);
        }
        if (best.MiddleTaker) {
            Refuse(_objective.Where, "at the {} zoom a tap on the middle of the objective {} goes to the {} of line {}",
                   best.At->Name, name, best.MiddleTaker->Type->Name, best.MiddleTaker->Where.Line);
        }
        Refuse(_objective.Where,
               "at the {} zoom {:.0f}% of the taps over what shows of the objective {} go to others, most to the {} of "
               "line {}; at most a quarter may",
               best.At->Name, best.GivenAway * 100, name, best.Taker->Type->Name, best.Taker->Where.Line);
    }

private:
    struct Neighbour {
        const PlacedObject* Object;
        bool IsInFront;
    };

    struct View {
        float Showing = 0;
        /// Of the taps spread over what shows, the largest share that goes to something else at one zoom.
        float GivenAway = 1;
        /// What takes a tap on the middle of what shows at that zoom, if anything does.
        const PlacedObject* MiddleTaker = nullptr;
        /// What takes the most of the taps there.
        const PlacedObject* Taker = nullptr;
        const Zoom* At = &PLAYED_ZOOMS[0];

        bool IsFair() const { return Showing >= LEAST_SHOWING && !MiddleTaker && GivenAway <= MOST_GIVEN_AWAY; }
        bool IsBetterThan(const View& other) const {
            return std::tuple(Showing >= LEAST_SHOWING, !MiddleTaker, -GivenAway, Showing) >
                   std::tuple(other.Showing >= LEAST_SHOWING, !other.MiddleTaker, -other.GivenAway, other.Showing);
        }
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

    static TapCandidate AsCandidate(const PlacedObject& object) {
        return {.IsClosedBuilding = object.Type->IsBuilding(),
                .Breaks = object.Type->Breaks(),
                .IsUnclickedObjective = object.IsObjective(),
                .DepthLayer = object.DepthLayer,
                .Y = object.Position.y};
    }

    /// What wins a tap at the point by the game's rule, if that is something that breaks or a closed building. Another
    /// objective may win it too, but is then found.
    const PlacedObject* TakerOfTap(std::span<const PlacedObject* const> near, float radius, Vec2 point) const {
        const PlacedObject* choice = &_objective;
        TapCandidate chosen = AsCandidate(_objective);
        for (const PlacedObject* other : near) {
            const TapCandidate seen = AsCandidate(*other);
            if (!other->IsWithin(radius, point) || !TakesTapFrom(seen, chosen)) continue;
            choice = other;
            chosen = seen;
        }
        return choice != &_objective && (chosen.IsClosedBuilding || chosen.Breaks) ? choice : nullptr;
    }

    struct Loss {
        float Share = 0;
        /// What takes the most of them.
        const PlacedObject* Taker = nullptr;
    };

    /// How many of the taps go to something else.
    Loss LossOver(std::span<const Vec2> taps, std::span<const PlacedObject* const> near, float radius) const {
        std::map<const PlacedObject*, int> takers;
        for (const Vec2 point : taps) {
            if (const PlacedObject* taker = TakerOfTap(near, radius, point)) ++takers[taker];
        }
        Loss loss;
        for (const auto& [taker, count] : takers) loss.Share += float(count) / taps.size();
        if (!takers.empty())
            loss.Taker = std::ranges::max_element(takers, {}, &decltype(takers)::value_type::second)->first;
        return loss;
    }

    /// Whether it is the objective's cover, which the player breaks first: something in front that breaks and hides
    /// more than half of it. What breaks over a corner of it is only in the way.
    bool IsCover(const Neighbour& other, std::span<const Vec2> whole) {
        if (!other.IsInFront || !other.Object->Type->Breaks()) return false;
        const auto hidden = std::ranges::count_if(whole, [&](Vec2 point) { return IsPainted(*other.Object, point); });
        return 2 * std::size_t(hidden) > whole.size();
    }

    View LookAt(Vec2 shift) {
        std::vector<Vec2> showing = _samples;
        for (Vec2& point : showing) point += shift;
        const std::vector<Vec2> whole = showing;
        const Rect reach = Grown(_objective.Bounds(), FARTHEST_REACH);
        std::vector<const PlacedObject*> near;
        for (const Neighbour& other : _neighbours) {
            if (!other.Object->Bounds().Overlaps({reach.Min + shift, reach.Max + shift}) || IsCover(other, whole))
                continue;
            if (other.IsInFront) std::erase_if(showing, [&](Vec2 point) { return IsPainted(*other.Object, point); });
            near.push_back(other.Object);
        }

        View view{whole.empty() ? 0 : float(showing.size()) / whole.size()};
        if (showing.empty()) return view;
        const Vec2 middle = MiddleOf(showing);
        const std::vector<Vec2> spread = SpreadOver(showing);
        view.GivenAway = 0;
        for (const Zoom& zoom : PLAYED_ZOOMS) {
            if (const PlacedObject* taker = TakerOfTap(near, zoom.TapRadius, middle)) {
                std::tie(view.MiddleTaker, view.Taker, view.At) = std::tuple(taker, taker, &zoom);
                return view;
            }
            const Loss loss = LossOver(spread, near, zoom.TapRadius);
            if (loss.Share > view.GivenAway)
                std::tie(view.GivenAway, view.Taker, view.At) = std::tuple(loss.Share, loss.Taker, &zoom);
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
