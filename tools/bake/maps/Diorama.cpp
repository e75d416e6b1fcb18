/*
 * Draws a map's diorama, a few objects on a floating island, and packs the pictures of the maps
 * that have one into an atlas. DrawDiorama lays out the entries, sizes the island to hold what
 * stands on it, fits a bitmap around both and paints the island, then the objects from back to
 * front. The island's shapes are kept at radius 1 with y pointing up, and are scaled only on the
 * way to pixels. Maps are drawn in parallel, each into a slot of its own.
 */
#include "bake/maps/Diorama.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "bake/Steps.h"
#include "bake/job/BakeJob.h"
#include "bake/job/Parallel.h"
#include "bake/maps/Dice.h"
#include "bake/maps/MapLayout.h"
#include "bake/maps/MapPainter.h"
#include "bake/maps/Patterns.h"
#include "bake/pictures/AtlasWriter.h"

namespace quelora {
namespace {

using Points = std::vector<Vec2>;

constexpr int WIDTH = 600, HEIGHT = 520;
constexpr float PIXELS_PER_CANVAS_UNIT = 2, PADDING = 8, INK_WIDTH = 4;
constexpr std::uint32_t SOIL = 0xa9744a, PEBBLE = 0xc9bfae, SHADE = 0x3b2a55;
constexpr float SHADE_ALPHA = 0.2f;

// The island is drawn with a radius of 1 and then sized to hold the objects.
constexpr Vec2 TOP_RADIUS{1, 0.42f};
constexpr int TOP_CORNERS = 14;
constexpr float WOBBLE = 0.035f, TURF_DEPTH = 0.07f;
constexpr float LEAST_RADIUS = 2, SHORE = 0.3f, FEET_SPREAD = 0.42f;
// The first corner is repeated at the end so that the ink line closes too.
const Points ROCK = {{-0.97f, -0.04f}, {-0.92f, -0.33f}, {-0.76f, -0.45f}, {-0.64f, -0.6f}, {-0.44f, -0.6f},
                     {-0.27f, -0.75f}, {-0.08f, -0.71f}, {0.1f, -0.82f},   {0.3f, -0.68f},  {0.5f, -0.66f},
                     {0.66f, -0.51f},  {0.86f, -0.41f},  {0.97f, -0.04f},  {-0.97f, -0.04f}};
const Points ROCK_SHADE = {{0.2f, 0},      {0.24f, -0.52f}, {0.1f, -0.82f},  {0.3f, -0.68f},
                           {0.5f, -0.66f}, {0.66f, -0.51f}, {0.86f, -0.41f}, {0.97f, -0.04f}};
const Points PEBBLES = {{-0.62f, -0.5f}, {-0.27f, -0.61f}, {0.05f, -0.62f}, {0.46f, -0.55f}};
constexpr Vec2 PEBBLE_RADIUS{0.05f, 0.03f};

// Dividing by TOP_RADIUS turns the ellipse into a circle, so a plain length tells how large the
// island must be. An object 2 wide, centred at x 1 and standing at y 0.84, reaches 1.84 sideways;
// (1.84, 0.84 / 0.42) is 2.72 long, and with the shore the radius becomes 3.02.
float RadiusToHold(PlacedObjects objects) {
    float radius = LEAST_RADIUS;
    for (const PlacedObject& object : objects) {
        // What lies flat is cut off at the edge, and what is on a higher layer is perched on something.
        if (object.DepthLayer != int(DepthBand::Standing) * PlacedObject::LAYERS) continue;
        const Rect bounds = object.Bounds();
        const float reach = std::abs(bounds.Center().x) + bounds.Width() * FEET_SPREAD;
        radius = std::max(radius, glm::length(Vec2(reach, object.Position.y) / TOP_RADIUS) + SHORE);
    }
    return radius;
}

class Island {
public:
    // The dice are seeded with the map's file, so an island keeps its shape from bake to bake.
    // Each corner moves only along its ray from the middle, by up to 3.5 percent, so the corners
    // stay in order.
    Island(const MapSource& map, float radius) : _radius(radius), _ground(map.GroundColor()) {
        Dice dice(map.Where.File);
        Points corners = EllipseAround(Vec2(0), TOP_RADIUS, TOP_CORNERS);
        for (Vec2& corner : corners) corner *= dice.Between(1 - WOBBLE, 1 + WOBBLE);
        _top = CurveThrough(corners, true);
    }

    // The lowered turf can be left out: it reaches down to about -0.5, the rock to -0.82.
    Rect Bounds() const { return Affine::From(Vec2(0), 0, Vec2(_radius)) * BoundsOf(Outline{_top, ROCK}); }
    Points Top(const MapPainter& painter) const { return OnPicture(painter, _top); }

    void Draw(MapPainter& painter) const {
        const Points rock = OnPicture(painter, ROCK), turf = OnPicture(painter, _top, {0, -TURF_DEPTH});
        painter.Fill(rock, SOIL);
        for (const Vec2 pebble : PEBBLES) {
            painter.Fill(OnPicture(painter, EllipseAround(pebble, PEBBLE_RADIUS, TOP_CORNERS)), PEBBLE);
        }
        painter.Fill(OnPicture(painter, ROCK_SHADE), SHADE, SHADE_ALPHA);
        painter.Stroke(rock, INK_WIDTH, Painter::INK);
        // Both edges are inked before either is filled. The fills then cover the inner half of the
        // double-wide lines, which leaves INK_WIDTH outside and no line between the top and the
        // turf.
        for (const Points& edge : {turf, Top(painter)}) painter.Stroke(edge, 2 * INK_WIDTH, Painter::INK);
        painter.Fill(turf, _ground);
        painter.Fill(turf, SHADE, SHADE_ALPHA);
        painter.Fill(Top(painter), _ground);
    }

private:
    // The shift is in units of the island's radius, as it is added before scaling.
    Points OnPicture(const MapPainter& painter, Points points, Vec2 shift = Vec2(0)) const {
        for (Vec2& point : points) point = (point + shift) * _radius;
        return painter.ToPixels(points);
    }

    float _radius;
    std::uint32_t _ground;
    Points _top;
};

/// Every island rests on the picture's lower edge, so that a strip of them lines up.
Bitmap PictureToHold(const Rect& bounds) {
    Bitmap picture(WIDTH, HEIGHT);
    // The tighter side decides. Bounds of 6 by 4 allow 584 / 6 = 97.3 pixels per unit across and
    // 504 / 4 = 126 upwards, so the density is 97.3.
    picture.Density = std::min((WIDTH - 2 * PADDING) / bounds.Width(), (HEIGHT - 2 * PADDING) / bounds.Height());
    picture.Pivot = Vec2(WIDTH / 2, HEIGHT - PADDING) - Vec2(bounds.Center().x, -bounds.Min.y) * picture.Density;
    return picture;
}

}  // namespace

Bitmap DrawDiorama(MapSource& map) {
    const std::vector<PlacedObject> objects = MapLayout::Of(map, map.Diorama).Objects;
    const Island island(map, RadiusToHold(objects));
    Rect bounds = island.Bounds();
    for (const PlacedObject& object : objects) {
        // What lies flat is clipped to the island below, so it must not widen the picture.
        if (!object.Type->LiesFlat()) bounds = bounds.Union(object.Bounds());
    }

    Bitmap picture = PictureToHold(bounds);
    MapPainter painter(picture, false);
    island.Draw(painter);
    for (const PlacedObject* object : BackToFront(objects)) {
        painter.ClipTo(object->Type->LiesFlat() ? island.Top(painter) : Points());
        painter.DrawObject(*object);
    }
    // The painter worked with the old pivot and density, so these are replaced only once it is
    // done. From here on they say how the picture is shown: about its middle, 300 by 260 canvas
    // units large.
    picture.Pivot = Vec2(WIDTH, HEIGHT) / 2.0f;
    picture.Density = PIXELS_PER_CANVAS_UNIT;
    return picture;
}

void BakeDioramas(BakeJob& job) {
    const std::vector<std::string> names = job.Sources.NamesBelow("maps", ".yaml");
    std::vector<AtlasEntry> entries(names.size());
    InParallel(names.size(), [&](std::size_t i) {
        MapSource map(job.Sources, names[i]);
        const std::string file = MapSource::FileNameOf(names[i]);
        // The atlas is keyed by file name without the folder, so "A/Camp" and "B/Camp" would
        // collide. The later one in the list is refused, even if it has no diorama.
        const std::string& first = *std::ranges::find(names, file, MapSource::FileNameOf);
        if (first != names[i]) Refuse(map.Where, "the name is taken by {}", first);
        if (!map.Diorama.empty()) entries[i] = {file, DrawDiorama(map)};
    });
    // Maps without a diorama left their slot empty.
    std::erase_if(entries, [](const AtlasEntry& entry) { return entry.Picture.IsEmpty(); });
    WriteAtlas(job, "Dioramas", entries);
}

}  // namespace quelora
