/*
 * Splits an object's SVG into pieces, sorts each piece's shapes into slots by bone, and renders
 * whole pieces or single slots. The constructor only loads the drawing; TakeApart then finds the
 * groups, builds bones and slots, and measures each piece, so it must run before a caller draws
 * one. Rendering goes through DrawShapes, which takes the area in SVG units but the density in
 * pixels to the world unit.
 */
#include "bake/objects/ObjectDrawing.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace quelora {
namespace {

using Nodes = std::vector<pugi::xml_node>;
constexpr float SVG_UNITS = SvgDrawing::UNITS_PER_WORLD_UNIT;
/// Clear pixels around a sprite, so that its outline is not cut off when it is drawn small.
constexpr int SPRITE_MARGIN = 6;

// A shape counts as shadow if it or a group around it has the class. The added spaces match whole
// names only, so 'shadowy' does not count.
bool IsShadow(pugi::xml_node node) {
    if (!node) return false;
    const std::string classes = fmt::format(" {} ", node.attribute("class").value());
    return classes.find(" shadow ") != std::string::npos || IsShadow(node.parent());
}

bool IsWithin(pugi::xml_node node, pugi::xml_node group) {
    return node && (node == group || IsWithin(node.parent(), group));
}

std::string BoneName(pugi::xml_node node) {
    return node.attribute("data-bone").value();
}

/// The node itself or the nearest one around it that names a bone.
pugi::xml_node BoneGroupAround(pugi::xml_node node) {
    while (node && !node.attribute("data-bone")) node = node.parent();
    return node;
}

Nodes ShapesOf(const ObjectDrawing::Piece& piece, ObjectDrawing::Shadow shadow) {
    Nodes shapes;
    for (const ObjectDrawing::Slot& slot : piece.Slots) {
        if (slot.Bone == ObjectDrawing::ON_THE_GROUND && shadow == ObjectDrawing::Shadow::Without) continue;
        shapes.insert(shapes.end(), slot.Shapes.begin(), slot.Shapes.end());
    }
    return shapes;
}

/// Turns the bone groups around the shapes of one piece into its list of bones.
class BoneFinder {
public:
    BoneFinder(const SvgDrawing& svg, const RigSource& rig, const Nodes& shapes,
               std::vector<ObjectDrawing::Joint>& bones)
        : _svg(svg), _rig(rig), _bones(bones) {
        for (const pugi::xml_node shape : shapes) {
            // Gathers the bone groups at every level around each shape. Only these can serve as
            // parents, so a bone drawn just in another stage is not found.
            for (auto group = BoneGroupAround(shape); group; group = BoneGroupAround(group.parent())) {
                _groups.push_back(group);
            }
        }
    }

    // Returns the bone's index in the piece's list, where 0 is the root. The parent is looked up
    // before the bone is added, so parents come before their children, and an equal joint is added
    // just once.
    int BoneOf(pugi::xml_node node, std::size_t depth = 0) {
        const pugi::xml_node group = BoneGroupAround(node);
        const std::string name = BoneName(group);
        if (!group || name == "root") return 0;
        if (!_rig.KnowsBone(name)) Refuse(_svg.LineOf(group), "the rig {} has no bone '{}'", _rig.Name, name);
        // A chain without a repeat cannot be longer than the list of groups. A cycle arises when,
        // say, the drawing puts the arm inside the hand while the rig hangs the hand on the arm.
        if (depth > _groups.size()) Refuse(_svg.LineOf(group), "the bone '{}' hangs on itself", name);

        const ObjectDrawing::Joint bone{name, BoneOf(ParentGroupOf(group), depth + 1), PivotOf(group)};
        if (std::ranges::count(_bones, bone) == 0) _bones.push_back(bone);
        return int(std::ranges::find(_bones, bone) - _bones.begin());
    }

private:
    pugi::xml_node ParentGroupOf(pugi::xml_node group) const {
        // Nesting in the drawing wins over the order in the rig.
        if (const pugi::xml_node around = BoneGroupAround(group.parent())) return around;
        // A drawing may leave out a bone of its rig; the children then hang on the next one up.
        for (std::string name = _rig.ParentOf(BoneName(group)); name != "root"; name = _rig.ParentOf(name)) {
            const auto found = std::ranges::find(_groups, name, BoneName);
            if (found != _groups.end()) return *found;
        }
        // An empty node, which BoneOf takes as the root.
        return {};
    }

    Vec2 PivotOf(pugi::xml_node group) const {
        const std::vector<float> pivot = _svg.Numbers(group, "data-pivot", 2);
        // SVG counts y downwards and the world upwards, hence the sign.
        return Vec2(pivot[0], -pivot[1]) / SVG_UNITS;
    }

    const SvgDrawing& _svg;
    const RigSource& _rig;
    std::vector<ObjectDrawing::Joint>& _bones;
    Nodes _groups;
};

void FillSlots(ObjectDrawing::Piece& piece, const Nodes& shapes, std::optional<BoneFinder> finder) {
    for (const pugi::xml_node shape : shapes) {
        const int bone = IsShadow(shape) ? ObjectDrawing::ON_THE_GROUND : finder ? finder->BoneOf(shape) : 0;
        // A new slot starts whenever the bone changes, even back to an earlier one, to keep the
        // painting order: bones 1, 1, 2, 1 make three slots.
        if (piece.Slots.empty() || piece.Slots.back().Bone != bone) piece.Slots.push_back({bone});
        piece.Slots.back().Shapes.push_back(shape);
    }
}

}  // namespace

ObjectDrawing::ObjectDrawing(AssetSources& sources, const std::string& period, const std::string& name)
    : _svg(sources, fmt::format("objects/{}/{}.svg", period, name),
           {"objects/style.css", "objects/" + period + "/style.css"}) {}

bool ObjectDrawing::HasBones() const {
    return std::ranges::any_of(_svg.Shapes(), [](pugi::xml_node shape) { return bool(BoneGroupAround(shape)); });
}

void ObjectDrawing::TakeApart(const std::optional<RigSource>& rig) {
    const Nodes groups = FindPieceGroups();
    for (const pugi::xml_node own : groups) {
        // What is in no piece's group, such as one shadow for all stages, belongs to every piece.
        Nodes shapes = _svg.Shapes();
        for (const pugi::xml_node other : groups) {
            if (other != own) std::erase_if(shapes, [&](pugi::xml_node shape) { return IsWithin(shape, other); });
        }
        // The list of bones begins with the root, so index 0 is valid even without a rig.
        Piece piece{_kind == Kinds::Plain ? "Body" : own.attribute("id").value(), {{"root"}}};
        piece.Name[0] = char(std::toupper(piece.Name[0]));
        // The finder writes into piece.Bones through a reference, so the piece may be moved only
        // afterwards. Measure needs the slots that are filled here.
        FillSlots(piece, shapes, rig ? std::optional(BoneFinder(_svg, *rig, shapes, piece.Bones)) : std::nullopt);
        piece.Area = Measure(piece);
        _pieces.push_back(std::move(piece));
    }
}

Nodes ObjectDrawing::FindPieceGroups() {
    const auto find = [&](const std::string& id) { return _svg.Root().find_child_by_attribute("g", "id", id.c_str()); };
    Nodes groups;
    if (find("outside") && find("inside")) {
        _kind = Kinds::Building;
        groups = {find("outside"), find("inside")};
    } else {
        while (const pugi::xml_node stage = find(fmt::format("stage{}", groups.size()))) groups.push_back(stage);
        if (!groups.empty()) _kind = Kinds::Destructible;
    }
    // Searches at every depth, while `find` sees only direct children of the root. With stage0 and
    // stage2 the count stops at 1, so stage2 is refused, as is 'outside' without 'inside'.
    const char* const namedLikePieces = "//*[@id='outside' or @id='inside' or starts-with(@id, 'stage')]";
    for (const pugi::xpath_node found : _svg.Root().select_nodes(namedLikePieces)) {
        if (std::ranges::count(groups, found.node()) > 0) continue;
        Refuse(_svg.LineOf(found.node()),
               "the top-level groups must be 'outside' and 'inside', or 'stage0', 'stage1' and so on without a gap");
    }
    return groups.empty() ? Nodes{_svg.Root()} : groups;
}

Rect ObjectDrawing::Measure(const Piece& piece) const {
    constexpr float REACH = 2000, COARSE_DENSITY = 12.5;
    const Rect field{Vec2(-REACH), Vec2(REACH)};
    // A coarse picture of the whole field, trimmed to what is painted, gives the piece's extent.
    // The shadow is included so that later pictures have room for it.
    const Bitmap coarse = DrawShapes(field, COARSE_DENSITY, ShapesOf(piece, Shadow::With));
    if (coarse.IsEmpty()) RefuseAsEmpty(piece);
    // The pivot is where the origin lies in the picture, so its negative is the picture's corner
    // as seen from the origin.
    const Vec2 corner = -coarse.Pivot, size(coarse.Width, coarse.Height);
    const Rect area{corner * SVG_UNITS / COARSE_DENSITY, (corner + size) * SVG_UNITS / COARSE_DENSITY};
    // The union equals the field only if the area lies wholly within it.
    if (area.Union(field) != field) Refuse(_svg.LineOf(_svg.Root()), "the drawing reaches beyond {} units", REACH);
    return area;
}

Bitmap ObjectDrawing::Draw(const Piece& piece, float density, Shadow shadow) const {
    return DrawShapes(piece.Area, density, ShapesOf(piece, shadow));
}

Bitmap ObjectDrawing::Draw(const Piece& piece, const Slot& slot, float density) const {
    return DrawShapes(piece.Area, density, slot.Shapes);
}

void ObjectDrawing::RefuseAsEmpty(const Piece& piece) const {
    Refuse(_svg.LineOf(_svg.Root()), "{} shows nothing that a collider could be traced from", piece.Name);
}

Bitmap ObjectDrawing::DrawShapes(const Rect& area, float density, const Nodes& shapes) const {
    const std::set<pugi::xml_node> chosen(shapes.begin(), shapes.end());
    const auto isChosen = [&](pugi::xml_node shape) { return chosen.contains(shape); };
    return _svg.Render(area, density / SVG_UNITS, isChosen).Trimmed(SPRITE_MARGIN);
}

}  // namespace quelora
