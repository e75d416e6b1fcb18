/*
 * Turns a map entry's points into object positions, by verb: rows follow straight sides, trails
 * follow a smoothed curve, and other verbs fill an area with a grid. Rows and trails hand lines to
 * SpaceAlong, which measures them in steps and divides them evenly; fills test grid points against
 * a MapArea. Points are read directly, so an entry must already hold as many as its shape needs.
 */
#include "bake/maps/Patterns.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

namespace quelora {
namespace {

using Points = std::vector<Vec2>;

/// Lets a length that is a whole number of steps, but for rounding, count as one.
constexpr float TOLERANCE = 0.001f;
constexpr int CURVE_STEPS = 16, ELLIPSE_CORNERS = 48;

// Rounds up but never returns 0, as callers divide by the result: 3.0004 gives 3, 3.01 gives 4 and
// 0 gives 1.
int StepsIn(float length) {
    return std::max(1, int(std::ceil(length - TOLERANCE)));
}

/// Adds even places from the line's start to its end. With a `count` of 0, as few as `step` allows.
void SpaceAlong(const Points& line, Vec2 step, int count, bool leavesOutEnd, Points& places) {
    // Distance from the start to each point, counted in steps per axis: with a step of (2, 1),
    // going 4 across adds 2.
    std::vector<float> reached{0};
    for (std::size_t i = 1; i < line.size(); ++i) {
        reached.push_back(reached.back() + glm::length((line[i] - line[i - 1]) / step));
    }
    const int end = leavesOutEnd ? 0 : 1;
    // A length of 3.5 steps makes 4 gaps, so 5 places, or 4 if the end is left out; the spacing is
    // the same.
    if (count == 0) count = StepsIn(reached.back()) + end;
    for (int i = 0; i < count; ++i) {
        const float target = reached.back() * i / std::max(1, count - end);
        // The search leaves out the first and last entries, so `next` has a point before it and
        // rounding cannot carry it past the end. The line needs at least two points.
        const std::size_t next = std::lower_bound(reached.begin() + 1, reached.end() - 1, target) - reached.begin();
        const float length = std::max(reached[next] - reached[next - 1], TOLERANCE);
        places.push_back(Lerp(line[next - 1], line[next], (target - reached[next - 1]) / length));
    }
}

Points Row(const MapEntry& entry, Vec2 step) {
    Points line = entry.Places, places;
    if (entry.Loop) line.push_back(line.front());
    if (entry.Count > 0) {
        SpaceAlong(line, Vec2(1), entry.Count, entry.Loop, places);
        return places;
    }
    // One side at a time, so that every corner gets an object.
    for (std::size_t i = 1; i < line.size(); ++i) {
        // The next side starts where this one ends, so a side places its end only if it is the
        // last of an open row.
        SpaceAlong({line[i - 1], line[i]}, step, 0, entry.Loop || i + 1 < line.size(), places);
    }
    return places;
}

Points Beside(const Points& curve, float offset) {
    Points lane;
    for (std::size_t i = 0; i < curve.size(); ++i) {
        const Vec2 ahead = curve[std::min(i + 1, curve.size() - 1)] - curve[i == 0 ? 0 : i - 1];
        // Moves the point at right angles to the line between its neighbours: with a heading of
        // (1, 0), a positive offset goes towards +y.
        lane.push_back(curve[i] + Vec2(-ahead.y, ahead.x) * offset / std::max(glm::length(ahead), TOLERANCE));
    }
    return lane;
}

Points Trail(const MapEntry& entry, Vec2 step) {
    const Points curve = CurveThrough(entry.Places, entry.Loop);
    // The smaller step sets the lane spacing: width 3 with step (2, 1) makes 3 gaps, so 4 lanes at
    // -1.5, -0.5, 0.5 and 1.5.
    const int gaps = entry.Width > 0 ? StepsIn(entry.Width / std::min(step.x, step.y)) : 0;
    Points places;
    for (int lane = 0; lane <= gaps; ++lane) {
        const float offset = gaps > 0 ? entry.Width * (float(lane) / gaps - 0.5f) : 0;
        SpaceAlong(Beside(curve, offset), step, entry.Count, entry.Loop, places);
    }
    return places;
}

Points Fill(const MapEntry& entry, Vec2 step) {
    const MapArea area(entry);
    const Rect bounds = area.Bounds();
    const glm::ivec2 gaps = bounds.Size() / step + TOLERANCE;
    // Centres the grid: 10 wide at step 3 holds 3 gaps and starts 0.5 inside the edge.
    const Vec2 first = bounds.Center() - Vec2(gaps) * step / 2.0f;
    Points places;
    for (int row = 0; row <= gaps.y; ++row) {
        const float stagger = row % 2 == 1 && !entry.Straight ? 0.5f : 0;
        for (int column = 0; column <= gaps.x; ++column) {
            const Vec2 place = first + Vec2(column + stagger, row) * step;
            if (area.Contains(place)) places.push_back(place);
        }
    }
    return places;
}

Points ShapeOf(const MapEntry& entry) {
    const Points& places = entry.Places;
    if (entry.Radius) return EllipseAround(places[0], *entry.Radius, ELLIPSE_CORNERS);
    if (entry.Width > 0) return CurveThrough(places, false);
    if (places.size() > 2) return places;
    return {places[0], {places[1].x, places[0].y}, places[1], {places[0].x, places[1].y}};
}

}  // namespace

MapArea::MapArea(const MapEntry& entry) : _shape{ShapeOf(entry)}, _bandReach(entry.Width / 2), _rim(entry.Rim) {}

bool MapArea::Contains(Vec2 point) const {
    // Depth counts inwards from the edge: in a band 4 wide, a point 1.5 from the curve is 0.5
    // deep. A rim of 0 sets no inner limit.
    const float depth =
        _bandReach > 0 ? _bandReach - DistanceToLine(point, _shape[0]) : -DistanceOutside(_shape, point);
    return depth >= -TOLERANCE && (_rim == 0 || depth <= _rim);
}

Rect MapArea::Bounds() const {
    return Grown(BoundsOf(_shape), _bandReach);
}

Points PatternOf(const MapEntry& entry, Vec2 step) {
    if (entry.Verb == MapEntry::Verbs::Row) return Row(entry, step);
    return entry.Verb == MapEntry::Verbs::Trail ? Trail(entry, step) : Fill(entry, step);
}

Points CurveThrough(const Points& points, bool isLoop) {
    const int count = int(points.size());
    const auto at = [&](int i) { return points[isLoop ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    // Handles are as long as a third of their own stretch, so a short stretch beside a long one does not curl.
    const auto handle = [&](int i, float stretch) {
        const Vec2 heading = at(i + 1) - at(i - 1);
        return heading * stretch / 3.0f / std::max(glm::length(heading), TOLERANCE);
    };
    Points curve{points.front()};
    for (int i = 0; i < (isLoop ? count : count - 1); ++i) {
        const float stretch = Distance(at(i), at(i + 1));
        const Vec2 a = at(i), d = at(i + 1), b = a + handle(i, stretch), c = d - handle(i + 1, stretch);
        // Step 0 is skipped because that point is in the list already: 3 open points give 1 + 2 *
        // 16 = 33, and a loop ends on its first point again.
        for (int step = 1; step <= CURVE_STEPS; ++step) {
            const float t = float(step) / CURVE_STEPS, u = 1 - t;
            curve.push_back(u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d);
        }
    }
    return curve;
}

Points EllipseAround(Vec2 center, Vec2 radius, int corners) {
    Points ellipse;
    for (int i = 0; i < corners; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * i / corners;
        ellipse.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return ellipse;
}

}  // namespace quelora
