#include "bake/maps/Scatter.h"

#include <algorithm>
#include <array>
#include <glm/geometric.hpp>
#include <glm/gtc/noise.hpp>

namespace quelora {
namespace {

constexpr float CLUMP_SIZE = 7, NOISE_FIELD = 200;
/// The noise from which on things grow, and from which on they grow thickly.
constexpr float BARREN_NOISE = -0.05f, RICH_NOISE = 0.45f;
/// Shares of an object's width: how far its feet spread, and how close the middles of two neighbours may come.
constexpr float FEET_SPREAD = 0.25f, NEIGHBOUR_DISTANCE = 0.62f;
/// The ground is seen at a slant, so depth counts for more than width.
constexpr Vec2 GROUND_METRIC{1, 1.35f};
/// How much of the smaller one may be hidden when scatter stands in front of a hand-placed object, and behind one.
constexpr float MOST_COVERING = 0.12f, MOST_COVERED = 0.4f;
constexpr float OBJECTIVE_CLEARANCE = 0.35f, PATH_CLEARANCE = 0.3f;

float AreaOf(const Rect& rect) {
    return rect.Width() * rect.Height();
}

bool SuitsTheGround(const PlacedObject& candidate, const MapEntry& entry, PlacedObjects others) {
    if (std::ranges::count(entry.On, "any") > 0) return true;
    const Vec2 spread(candidate.Bounds().Width() * FEET_SPREAD, 0), depth(0, spread.x / 2);
    const auto suits = [&](Vec2 offset) {
        const PlacedObject* ground = GroundAt(others, candidate.Position + offset);
        if (!entry.On.empty()) return ground && std::ranges::count(entry.On, ground->Type->Name) > 0;
        const bool goesBeneath = candidate.Type->Band == DepthBand::Terrain;
        return !ground || (!ground->Type->IsWater && (goesBeneath || ground->Type->Band == DepthBand::Terrain));
    };
    return std::ranges::all_of(std::array{Vec2(0), spread, -spread, depth, -depth}, suits);
}

bool Crowds(const PlacedObject& candidate, const PlacedObject& neighbour, float gap) {
    const float meanWidth = (candidate.Bounds().Width() + neighbour.Bounds().Width()) / 2;
    return candidate.Type->Band == neighbour.Type->Band &&
           glm::length((candidate.Position - neighbour.Position) * GROUND_METRIC) <
               meanWidth * NEIGHBOUR_DISTANCE * gap;
}

bool BlocksPath(const PlacedObject& candidate, const PlacedObject& walker) {
    if (walker.Path.empty() || candidate.Type->LiesFlat()) return false;
    return DistanceToLine(candidate.Position, walker.Path) < PATH_CLEARANCE + candidate.Bounds().Width() * FEET_SPREAD;
}

bool Disturbs(const PlacedObject& candidate, const PlacedObject& placed) {
    const Rect own = candidate.Bounds(), other = placed.Bounds();
    if (placed.IsObjective()) return own.Overlaps(Grown(other, OBJECTIVE_CLEARANCE));
    if (placed.Type->LiesFlat() || !own.Overlaps(other)) return false;
    const float hidden = AreaOf(own.Intersection(other)) / std::min(AreaOf(own), AreaOf(other));
    if (candidate.Position.y < placed.Position.y) return hidden > MOST_COVERING;
    return hidden > MOST_COVERED || placed.Covers(candidate.Position);
}

}  // namespace

Fertility::Fertility(Dice& dice, float clump) : _shift(dice.Within({Vec2(0), Vec2(NOISE_FIELD)})), _clump(clump) {}

float Fertility::At(Vec2 point) const {
    const float noise = glm::perlin(point * GROUND_METRIC / CLUMP_SIZE + _shift);
    // Crowding soon fills the rich ground, so the poor ground has to be very poor to stay open.
    const float poorest = std::pow(1 - _clump, 3.0f);
    return Lerp(poorest, 1.0f, glm::smoothstep(BARREN_NOISE, RICH_NOISE, noise));
}

bool HasRoom(const PlacedObject& candidate, const MapEntry& entry, PlacedObjects others) {
    const auto isInTheWay = [&](const PlacedObject& other) {
        if (other.IsIndoors()) return false;
        if (other.IsScattered && !other.IsObjective()) return Crowds(candidate, other, entry.Gap);
        return candidate.Type->Band != DepthBand::Terrain &&
               (BlocksPath(candidate, other) || Disturbs(candidate, other));
    };
    return std::ranges::none_of(others, isInTheWay) && SuitsTheGround(candidate, entry, others);
}

}  // namespace quelora
