/*
 * Draws a map from its sources into one PNG. Usually that shows its placed objects, over the whole
 * map or within a camera's view, and can be marked with a grid, paths and rings round objectives;
 * remarks on the layout are then returned. With `ShowsDiorama` it is the diorama beside its black
 * silhouette instead, without remarks.
 */
#include "bake/sheets/MapPreview.h"

#include <algorithm>

#include "bake/job/BakeJob.h"
#include "bake/maps/Diorama.h"
#include "bake/maps/MapChecks.h"
#include "bake/maps/MapLayout.h"
#include "bake/maps/MapPainter.h"

namespace quelora {
namespace {

constexpr float LONGEST_SIDE = 1600, SCREEN_ASPECT = 16.0f / 9, BORDER = 1, MOST_DENSITY = 400;
constexpr std::uint32_t PARCHMENT = 0xf6e7c8, OBJECTIVE_COLOR = 0xff1f6b, PATH_COLOR = 0x1f4fff;
constexpr std::uint32_t ALPHA_BITS = 0xff000000;
constexpr float LEAST_GRID_PIXELS = 55, GRID_ALPHA = 0.22f, MARK_WIDTH = 2.5f, RING_ROOM = 6, TEXT_SIZE = 15;

Bitmap PictureOf(const Rect& view) {
    // The longer side becomes 1600 pixels unless that passes the greatest density: 40 × 20 units
    // give 1600 × 800 at 40 pixels to the unit, but 2 × 1 units only 800 × 400 at 400.
    const float density = std::min(LONGEST_SIDE / std::max(view.Width(), view.Height()), MOST_DENSITY);
    Bitmap picture(int(view.Width() * density), int(view.Height() * density));
    picture.Density = density;
    // Puts the view's left edge at column 0 and its top, the greatest y, at row 0.
    picture.Pivot = Vec2(-view.Min.x, view.Max.y) * density;
    return picture;
}

void DrawGrid(MapPainter& painter, const Bitmap& picture) {
    const Rect view = picture.BoundsInUnits();
    // Whole units between lines, rounded up so that captions keep their distance: at density 40,
    // 55 / 40 gives 2 units, or 80 pixels.
    const int step = int(std::ceil(LEAST_GRID_PIXELS / picture.Density));
    // Dividing and multiplying by the step starts on a multiple of it, so that the lines fall on
    // round numbers: from -7.5 in steps of 2, the first is -6.
    for (int x = int(view.Min.x) / step * step; x < view.Max.x; x += step) {
        const std::vector<Vec2> line = painter.ToPixels({{x, view.Min.y}, {x, view.Max.y}});
        painter.Stroke(line, 1, Painter::INK, GRID_ALPHA);
        painter.Caption(std::to_string(x), {line[0].x, TEXT_SIZE}, TEXT_SIZE);
    }
    for (int y = int(view.Min.y) / step * step; y < view.Max.y; y += step) {
        const std::vector<Vec2> line = painter.ToPixels({{view.Min.x, y}, {view.Max.x, y}});
        painter.Stroke(line, 1, Painter::INK, GRID_ALPHA);
        painter.Caption(std::to_string(y), {TEXT_SIZE, line[0].y + TEXT_SIZE / 3}, TEXT_SIZE);
    }
}

void DrawMarks(MapPainter& painter, const Bitmap& picture, PlacedObjects objects) {
    DrawGrid(painter, picture);
    for (const PlacedObject& object : objects) {
        painter.Stroke(painter.ToPixels(object.Path), MARK_WIDTH, PATH_COLOR);
        if (!object.IsObjective()) continue;
        const Rect bounds = object.Bounds();
        const Vec2 center = picture.ToPixels(bounds.Center());
        // Half the diagonal of the bounds, so the ring encloses their corners: 3 × 4 units at
        // density 40 give 2.5 × 40 + 6 = 106 pixels.
        const float radius = Distance(bounds.Center(), bounds.Max) * picture.Density + RING_ROOM;
        painter.Ring(center, radius, MARK_WIDTH, OBJECTIVE_COLOR);
        painter.Caption(object.Type->Name, center + Vec2(0, radius + TEXT_SIZE), TEXT_SIZE);
    }
}

Bitmap DrawMap(const MapPreview& preview, const MapSource& map, PlacedObjects objects) {
    // `Size` is half the height, so 9 shows 32 × 18 units.
    const Vec2 reach(preview.Size * SCREEN_ASPECT, preview.Size);
    const Rect cameraView{preview.At - reach, preview.At + reach};
    Bitmap picture = PictureOf(preview.Size > 0 ? cameraView : Grown(BoundsOf(objects), BORDER));
    MapPainter painter(picture, preview.IsOpen);
    painter.Clear(map.GroundColor());
    for (const PlacedObject* object : BackToFront(objects)) painter.DrawObject(*object);
    if (preview.ShowsMarks) DrawMarks(painter, picture, objects);
    return picture;
}

/// A locked map shows only the silhouette, so that has to tell the map too.
Bitmap DrawBesideSilhouette(Bitmap diorama) {
    Bitmap picture(2 * diorama.Width, diorama.Height);
    const Vec2 middle = diorama.Pivot;
    Painter painter(picture);
    painter.Clear(PARCHMENT);
    painter.Paste(diorama, middle);
    // Has to follow the first paste, as it blackens the picture in place. The alpha stays:
    // 0x80ff4020 becomes 0x80000000.
    for (std::uint32_t& pixel : diorama.Pixels) pixel &= ALPHA_BITS;
    painter.Paste(diorama, middle + Vec2(diorama.Width, 0));
    return picture;
}

std::vector<std::string> RemarksOn(const MapLayout& layout) {
    std::vector<std::string> remarks = FindOddities(layout.Objects);
    remarks.insert(remarks.end(), layout.Warnings.begin(), layout.Warnings.end());
    // A refusal becomes a remark here, so that the author still gets the others.
    try {
        CheckObjectives(layout.Objects);
    } catch (const Mistake& mistake) {
        remarks.push_back(fmt::format("The bake will refuse this map:\n{}", mistake.what()));
    }
    const Vec2 size = BoundsOf(layout.Objects).Size();
    remarks.push_back(fmt::format("{} objects, {} objectives, {:.0f} × {:.0f} units", layout.Objects.size(),
                                  std::ranges::count_if(layout.Objects, &PlacedObject::IsObjective), size.x, size.y));
    return remarks;
}

}  // namespace

std::vector<std::string> MapPreview::Write(AssetSources& sources, const std::string& file) const {
    MapSource map(sources, Name);
    if (ShowsDiorama) {
        WriteBytes(file, DrawBesideSilhouette(DrawDiorama(map)).ToPng());
        return {};
    }
    const MapLayout layout = MapLayout::Of(map, map.Objects);
    WriteBytes(file, DrawMap(*this, map, layout.Objects).ToPng());
    return RemarksOn(layout);
}

}  // namespace quelora
