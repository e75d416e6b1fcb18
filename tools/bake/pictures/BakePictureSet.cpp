/*
 * Draws the SVG files of a picture set in parallel, each into its own slot, and passes them on as
 * one atlas. Attributes on the top element of a file steer its zoom, the unit of its density and
 * its border.
 */
#include "bake/Steps.h"
#include "bake/job/BakeJob.h"
#include "bake/job/Parallel.h"
#include "bake/pictures/AtlasWriter.h"
#include "bake/pictures/SvgDrawing.h"

namespace quelora {
namespace {

/// Pixels to an SVG unit: crisp on a screen of twice the canvas's size.
constexpr float DEFAULT_ZOOM = 2;

AtlasEntry DrawPicture(AssetSources& sources, const std::string& set, const std::string& name) {
    const SvgDrawing drawing(sources, fmt::format("pictures/{}/{}.svg", set, name), {"objects/style.css"});
    const pugi::xml_node root = drawing.Root();
    // Left, top, width and height, which become two corners below.
    const std::vector<float> box = drawing.Numbers(root, "viewBox", 4);
    const float zoom = root.attribute("data-density") ? drawing.Numbers(root, "data-density", 1)[0] : DEFAULT_ZOOM;

    AtlasEntry entry{name, drawing.Render({{box[0], box[1]}, {box[0] + box[2], box[1] + box[3]}}, zoom)};
    // Replaces the pivot from `Render`, which marks the SVG origin, with the middle of the
    // picture.
    entry.Picture.Pivot = Vec2(entry.Picture.Width, entry.Picture.Height) / 2.0f;
    // `Render` counts pixels to the world unit; a picture not marked `data-world` counts them to
    // the SVG unit instead.
    if (!root.attribute("data-world").as_bool()) entry.Picture.Density = zoom;
    if (root.attribute("data-border")) {
        const std::vector<float> border = drawing.Numbers(root, "data-border", entry.Border.size());
        // From SVG units to pixels: a border of 12 at zoom 2 is 24.
        for (std::size_t side = 0; side < border.size(); ++side) entry.Border[side] = border[side] * zoom;
    }
    return entry;
}

}  // namespace

void BakePictureSet(BakeJob& job, const std::string& set) {
    const std::vector<std::string> names = job.Sources.NamesBelow("pictures/" + set, ".svg");
    std::vector<AtlasEntry> entries(names.size());
    InParallel(names.size(), [&](std::size_t i) { entries[i] = DrawPicture(job.Sources, set, names[i]); });
    WriteAtlas(job, set, entries);
}

}  // namespace quelora
