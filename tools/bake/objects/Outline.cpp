/*
 * Turns the painted pixels of a picture into closed polygons, and measures boxes and distances on
 * the result. `TraceOutline` first floods the picture from outside to learn what is solid, then
 * scans it row by row for edges not yet walked, follows each one round, thins out its corners and
 * converts them to world units. `ColliderOf` does this for a piece drawn without its shadow.
 */
#include "bake/objects/Outline.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>
#include <span>

#include "platform/base/Segment.h"

namespace quelora {
namespace {

using Pixel = glm::ivec2;
using Corners = std::vector<Vec2>;

// Pixels to the world unit, so the tolerances below, 1.2 to 5 pixels, come to 0.012 to 0.05 units
// on a collider.
constexpr float COLLIDER_DENSITY = 100;
constexpr int LEAST_SOLID_ALPHA = 32;
/// An edge of fewer pixels than this goes round a speck.
constexpr std::size_t SHORTEST_EDGE = 16;
/// How far the polygon may stray from the edge, as a share of the picture's size and in pixels.
constexpr float TOLERANCE_SHARE = 0.012f, LEAST_TOLERANCE = 1.2f, MOST_TOLERANCE = 5;

/// Which pixels are solid: those that cannot be reached from outside the picture without crossing paint.
class Silhouette {
public:
    // All pixels start as solid and the flood clears those it reaches, so a hole closed in by
    // paint stays solid. The rim of one clear pixel lets the flood pass round paint that touches
    // the border. A pixel can be waiting several times; `IsSolid` drops the repeats and whatever
    // lies beyond the rim. The flood takes no diagonal steps, so paint that joins only at corners
    // still holds it back.
    explicit Silhouette(const Bitmap& picture)
        : _size(picture.Width + 2, picture.Height + 2), _solid(_size.x * _size.y, true), _followed(_solid.size()) {
        std::vector<Pixel> waiting{{-1, -1}};
        while (!waiting.empty()) {
            const Pixel at = waiting.back();
            waiting.pop_back();
            if (!IsSolid(at) || picture.AlphaAt(at.x, at.y) >= LEAST_SOLID_ALPHA) continue;
            _solid[IndexOf(at)] = false;
            for (const Pixel step : {Pixel(1, 0), Pixel(-1, 0), Pixel(0, 1), Pixel(0, -1)})
                waiting.push_back(at + step);
        }
    }

    bool StartsAnEdge(Pixel at) const { return IsSolid(at) && !IsSolid(at - Pixel(0, 1)) && !_followed[IndexOf(at)]; }

    /// Walks from the pixel's top left corner with the solid on the right hand. The last point is the first again.
    Corners FollowEdge(Pixel start) {
        const Pixel east(1, 0);
        Corners edge{start};
        Pixel at = start, heading = east;
        do {
            // Going east means walking along the top of this pixel. `StartsAnEdge` looks for just
            // such tops, so marking them keeps a patch from being traced twice.
            if (heading == east) _followed[IndexOf(at)] = true;
            at += heading;
            edge.push_back(at);
            // With y down, the right of east (1, 0) is south (0, 1).
            const Pixel right(-heading.y, heading.x);
            // The four pixels around a corner lie 0 or -1 from it on each axis. Going east, the
            // right side gives ((1, 1) - 1) / 2 = (0, 0) and the left ((1, -1) - 1) / 2 = (0, -1).
            const auto isSolidAhead = [&](Pixel side) { return IsSolid(at + (heading + side - 1) / 2); };
            // Left is tried first, so pixels that touch only at a corner belong to one patch, in
            // keeping with the flood.
            heading = isSolidAhead(-right) ? -right : isSolidAhead(right) ? heading : right;
        } while (at != start || heading != east);
        return edge;
    }

private:
    std::size_t IndexOf(Pixel at) const { return (at.y + 1) * _size.x + at.x + 1; }
    bool IsSolid(Pixel at) const {
        return at.x >= -1 && at.y >= -1 && at.x < _size.x - 1 && at.y < _size.y - 1 && _solid[IndexOf(at)];
    }

    // Includes the rim, and must stay ahead of the two vectors, which take their length from it.
    Pixel _size;
    std::vector<bool> _solid, _followed;
};

/// Ramer, Douglas and Peucker's method. Keeps the line's first point but not its last.
void Simplify(std::span<const Vec2> line, float tolerance, Corners& kept) {
    const auto stray = [&](Vec2 point) { return DistanceToSegment(point, line.front(), line.back()); };
    // A closed edge begins and ends at the same point, so its first split falls at the corner
    // farthest from the start.
    const auto farthest = std::ranges::max_element(line, {}, stray);
    if (stray(*farthest) <= tolerance) return kept.push_back(line.front());
    // The split point is in both halves. The first half leaves out its last point and the second
    // keeps its first, so it is kept once.
    Simplify({line.begin(), farthest + 1}, tolerance, kept);
    Simplify({farthest, line.end()}, tolerance, kept);
}

Corners PolygonAlong(const Corners& edge, float tolerance) {
    constexpr std::size_t FEWEST_CORNERS = 4;
    Corners corners;
    // Fewer than four corners means that the tolerance swallowed the shape, so it is halved and
    // tried again: 1.2, 0.6, 0.3. This ends because a path along pixel sides has at least four
    // corners.
    Simplify(edge, tolerance, corners);
    // A pole or a rope can be thinner than the tolerance.
    return corners.size() >= FEWEST_CORNERS ? corners : PolygonAlong(edge, tolerance / 2);
}

}  // namespace

Outline TraceOutline(const Bitmap& picture) {
    // A picture 250 pixels long gets 0.012 * 250 = 3 pixels; up to 100 pixels it is 1.2, and from
    // about 417 on it is 5.
    const float tolerance =
        std::clamp(TOLERANCE_SHARE * std::max(picture.Width, picture.Height), LEAST_TOLERANCE, MOST_TOLERANCE);
    Silhouette silhouette(picture);
    Outline outline;
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            if (!silhouette.StartsAnEdge({x, y})) continue;
            const Corners edge = silhouette.FollowEdge({x, y});
            // The start counts twice: a block of 3 by 3 pixels has 13 points and is dropped, one
            // of 4 by 4 has 17 and stays.
            if (edge.size() < SHORTEST_EDGE) continue;
            outline.push_back(PolygonAlong(edge, tolerance));
            for (Vec2& corner : outline.back()) corner = picture.ToUnits(corner);
        }
    }
    return outline;
}

Outline ColliderOf(const ObjectDrawing& drawing, const ObjectDrawing::Piece& piece) {
    Outline outline = TraceOutline(drawing.Draw(piece, COLLIDER_DENSITY, ObjectDrawing::Shadow::Without));
    if (outline.empty()) drawing.RefuseAsEmpty(piece);
    return outline;
}

Rect BoundsOf(const Outline& outline) {
    // Starts at a real corner, since an empty rectangle at the origin would pull the origin into
    // the bounds.
    Rect bounds{outline[0][0], outline[0][0]};
    for (const Corners& polygon : outline) {
        for (const Vec2 corner : polygon) bounds = bounds.Union({corner, corner});
    }
    return bounds;
}

Rect Grown(const Rect& rect, float margin) {
    return {rect.Min - margin, rect.Max + margin};
}

// Each edge that passes to the right of the point flips `isInside`, so an odd number means inside.
// Starting from the last corner closes the polygon. An empty outline gives the largest float.
float DistanceOutside(const Outline& outline, Vec2 point) {
    float distance = std::numeric_limits<float>::max();
    bool isInside = false;
    for (const Corners& polygon : outline) {
        Vec2 from = polygon.back();
        for (const Vec2 to : polygon) {
            distance = std::min(distance, DistanceToSegment(point, from, to));
            isInside ^= PassesToTheRightOf(point, from, to);
            from = to;
        }
    }
    return isInside ? -distance : distance;
}

// The line is open, so nothing joins its end to its start. A single point will do, but an empty
// line will not.
float DistanceToLine(Vec2 point, const Corners& line) {
    float distance = Distance(point, line.front());
    for (std::size_t i = 1; i < line.size(); ++i) {
        distance = std::min(distance, DistanceToSegment(point, line[i - 1], line[i]));
    }
    return distance;
}

}  // namespace quelora
