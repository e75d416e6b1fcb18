/*
 * Draws objects into captioned cells and packs these into PNG pages. Objects are read and drawn in
 * parallel, each giving a cell for every piece at rest or, when a clip is named, eight frames of
 * its first piece in motion. The cells are then joined in order and cut into pages on the period's
 * ground colour. Within one sheet they share one size, which the page layout relies on.
 */
#include "bake/sheets/ContactSheet.h"

#include <algorithm>
#include <filesystem>

#include "bake/job/BakeJob.h"
#include "bake/job/Parallel.h"
#include "bake/objects/ObjectSource.h"
#include "bake/objects/Outline.h"
#include "bake/pictures/Painter.h"
#include "maps/records/TimePeriodeColor.h"
#include "platform/render/Rig.h"

namespace quelora {
namespace {

using Piece = ObjectDrawing::Piece;

constexpr int PAGE_SIZE = 1600;
// Four pieces by five fill a page exactly, as 4 × 400 and 5 × 320 are both 1600.
constexpr int PIECE_WIDTH = 400, PIECE_HEIGHT = 320, THUMBNAIL = 64;
constexpr int FRAMES = 8, FRAME_WIDTH = PAGE_SIZE / FRAMES, FRAME_HEIGHT = 266;
constexpr float PADDING = 8, CAPTION_HEIGHT = 26, CAPTION_SIZE = 16;
/// A little more than the closest zoom of the game shows, so that small things still look small.
constexpr float MOST_DENSITY = 330;
/// Room around a moving object, as a share of its size.
constexpr float LEEWAY = 1.25f;
constexpr std::uint32_t COLLIDER_COLOR = 0xff00ff;
constexpr float COLLIDER_WIDTH = 1.5f, RULE_ALPHA = 0.15f;

std::uint32_t GroundOf(TimePeriode period) {
    enum { GRASS, SAND, SNOW, EARTH };
    // Indexed by the period's number, so the entries must keep the order of `TimePeriode`, and a
    // new period needs one too.
    constexpr int GROUNDS[] = {EARTH, GRASS, SAND, SAND, SNOW, GRASS, GRASS, GRASS};
    return BACKGROUND_COLORS[GROUNDS[int(period)]];
}

float DensityToFit(const Rect& bounds, Vec2 room) {
    // The tighter direction decides: bounds of 2 × 1 units in 312 × 278 pixels give 156, not 278.
    return std::min({room.x / bounds.Width(), room.y / bounds.Height(), MOST_DENSITY});
}

/// An empty cell whose origin and density show `bounds` in the middle of `room`, which starts at its top left.
Bitmap CellFor(int width, int height, const Rect& bounds, Vec2 room) {
    Bitmap cell(width, height);
    cell.Density = DensityToFit(bounds, room - 2 * PADDING);
    // Puts the centre of the bounds in the middle of the room. Pixel rows count downwards, hence
    // the negated y: in a room 294 high, a centre at y = 1 and density 100 put the pivot at 147 +
    // 100 = 247.
    cell.Pivot = glm::ivec2(room / 2.0f - Vec2(bounds.Center().x, -bounds.Center().y) * cell.Density);
    return cell;
}

void Label(Bitmap& cell, const std::string& caption) {
    Painter painter(cell);
    painter.Caption(caption, {cell.Width / 2, cell.Height - PADDING}, CAPTION_SIZE);
    // Only the bottom and right edges are ruled, so that neighbouring cells share one line instead
    // of doubling it.
    painter.Stroke({{0, cell.Height}, {cell.Width, cell.Height}, {cell.Width, 0}}, 2, Painter::INK, RULE_ALPHA);
}

Bitmap DrawPiece(const ObjectSource& object, const Piece& piece, bool showsCollider) {
    const Outline collider = ColliderOf(object.Drawing, piece);
    const Rect bounds = BoundsOf(collider);
    const Vec2 room(PIECE_WIDTH - THUMBNAIL - PADDING, PIECE_HEIGHT - CAPTION_HEIGHT);
    Bitmap cell = CellFor(PIECE_WIDTH, PIECE_HEIGHT, bounds, room);
    Painter painter(cell);
    painter.Draw(object.Drawing.Draw(piece, cell.Density), {});
    painter.Paste(object.Drawing.Draw(piece, DensityToFit(bounds, Vec2(THUMBNAIL))),
                  room + Vec2(THUMBNAIL / 2, -THUMBNAIL / 2));
    for (std::vector<Vec2> polygon : showsCollider ? collider : Outline()) {
        // `polygon` is a copy, so closing it with its first corner and turning it into pixels
        // leaves `collider` alone.
        polygon.push_back(polygon.front());
        for (Vec2& corner : polygon) corner = cell.ToPixels(corner);
        painter.Stroke(polygon, COLLIDER_WIDTH, COLLIDER_COLOR);
    }
    const std::string suffix = piece.Name == "Body" ? "" : " " + piece.Name;
    Label(cell, fmt::format("{}{}  {:.1f} × {:.1f}", object.Name, suffix, bounds.Width(), bounds.Height()));
    return cell;
}

BonePose PoseOf(const YamlNode& clip, const std::string& bone, float share) {
    const YamlNode* source = clip["Tracks"].Find(bone);
    if (!source) return {};
    const auto channel = [&](const char* name) {
        std::vector<float> values;
        for (const YamlNode& value : source->ElementsOf(name)) values.push_back(value.Number());
        return values;
    };
    // Filled by position, so the order must match the fields of `Track`.
    const Track track{channel("Rotate"),
                      channel("X"),
                      channel("Y"),
                      channel("ScaleX"),
                      channel("ScaleY"),
                      channel("Alpha"),
                      source->FlagOr("Ramp", false),
                      source->NumberOr("Phase", 0)};
    return track.Sample(share);
}

Bitmap DrawFrame(const ObjectSource& object, const YamlNode& clip, int frame) {
    const Piece& piece = object.Drawing.Pieces().front();
    const Rect bounds = BoundsOf(ColliderOf(object.Drawing, piece));
    const Vec2 reach = bounds.Size() * LEEWAY / 2.0f;
    // The view is the resting collider grown to 1.25 times its size. It is the same for each
    // frame, so that scale and place can be compared between them.
    Bitmap cell = CellFor(FRAME_WIDTH, FRAME_HEIGHT, {bounds.Center() - reach, bounds.Center() + reach},
                          {FRAME_WIDTH, FRAME_HEIGHT - CAPTION_HEIGHT});

    struct Placement {
        Affine Place;
        float Alpha = 1;
    };
    std::vector<Placement> bones;
    // A bone reads its parent's finished placement here, so parents must come before their
    // children in `Bones`. A negative index gives the default placement.
    const auto placementOf = [&](int bone) { return bone < 0 ? Placement() : bones[bone]; };
    for (const ObjectDrawing::Joint& bone : piece.Bones) {
        const BonePose pose = PoseOf(clip, bone.Name, float(frame) / FRAMES);
        const Placement parent = placementOf(bone.Parent);
        const Affine own = Affine::From(bone.Pivot + pose.Offset, pose.Rotation, pose.Scale);
        // Read from the right: the bone's pivot goes to the origin, the pose turns and scales
        // around it and puts it back with its offset, and the parent's placement follows. Alphas
        // multiply, so 0.5 under 0.5 shows at 0.25.
        bones.push_back({parent.Place * own * Affine{.Origin = -bone.Pivot}, parent.Alpha * pose.Alpha});
    }
    for (const ObjectDrawing::Slot& slot : piece.Slots) {
        const auto [place, alpha] = placementOf(slot.Bone);
        Painter(cell).Draw(object.Drawing.Draw(piece, slot, cell.Density), place, alpha);
    }
    Label(cell, frame == 0 ? object.Name : fmt::format("{} {}/{}", clip.Key, frame, FRAMES));
    return cell;
}

// An object without a rig, or whose rig lacks the clip, gives no cells and is left out without
// complaint.
std::vector<Bitmap> DrawCells(const ContactSheet& sheet, const ObjectSource& object) {
    std::vector<Bitmap> cells;
    if (sheet.ClipName.empty()) {
        for (const Piece& piece : object.Drawing.Pieces())
            cells.push_back(DrawPiece(object, piece, sheet.ShowsColliders));
    } else if (const YamlNode* clip = object.Rig ? object.Rig->Tree["Clips"].Find(sheet.ClipName) : nullptr) {
        for (int frame = 0; frame < FRAMES; ++frame) cells.push_back(DrawFrame(object, *clip, frame));
    }
    return cells;
}

/// Lays out as many of the cells as fit, and takes them off the list.
Bitmap FillPage(std::span<const Bitmap>& cells, std::uint32_t ground) {
    const int width = cells[0].Width, height = cells[0].Height, columns = PAGE_SIZE / width;
    const int count = std::min(int(cells.size()), columns * (PAGE_SIZE / height));
    // A page is only as large as its cells need: five pieces take four columns and two rows, 1600
    // × 640 pixels.
    Bitmap page(std::min(count, columns) * width, (count + columns - 1) / columns * height);
    Painter painter(page);
    painter.Clear(ground);
    for (int i = 0; i < count; ++i) {
        painter.Paste(cells[i], Vec2(i % columns * width + width / 2, i / columns * height + height / 2));
    }
    cells = cells.subspan(count);
    return page;
}

}  // namespace

std::vector<std::string> ContactSheet::Write(AssetSources& sources, const std::string& file) const {
    const SourceLine folder = sources.LineOf("objects/" + Period);
    const std::uint32_t ground = GroundOf(PeriodNamed(Period, folder));
    const std::vector<std::string> names = Names.empty() ? ObjectSource::NamesIn(sources, Period) : Names;
    std::vector<std::pair<Category, std::vector<Bitmap>>> objects(names.size());
    // Each task writes only its own element of a list sized beforehand, so the results need no
    // lock and keep the order of `names`.
    InParallel(names.size(), [&](std::size_t i) {
        const ObjectSource object(sources, Period, names[i]);
        objects[i] = {object.ListedUnder, DrawCells(*this, object)};
    });
    // Names asked for keep their given order; a whole period is grouped by category, keeping the
    // order of `NamesIn` within each.
    if (Names.empty()) std::ranges::stable_sort(objects, {}, [](const auto& object) { return object.first; });

    std::vector<Bitmap> cells;
    for (auto& object : objects) std::ranges::move(object.second, std::back_inserter(cells));
    if (cells.empty()) Refuse(folder, "there is nothing to show");

    std::vector<std::string> files;
    const std::string stem = std::filesystem::path(file).replace_extension();
    for (std::span<const Bitmap> waiting = cells; !waiting.empty();) {
        // The first page takes `file` as it is; with one file listed, the next gets "-2".
        files.push_back(files.empty() ? file : fmt::format("{}-{}.png", stem, files.size() + 1));
        WriteBytes(files.back(), FillPage(waiting, ground).ToPng());
    }
    return files;
}

}  // namespace quelora
