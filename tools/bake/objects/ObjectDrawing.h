#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/objects/RigSource.h"
#include "bake/pictures/SvgDrawing.h"

namespace quelora {

/// The picture of a placeable object, taken apart into the pieces that the game switches between and, within each,
/// the slots that move together.
class ObjectDrawing {
public:
    enum class Kinds { Plain, Building, Destructible };
    enum class Shadow { With, Without };
    static constexpr int ON_THE_GROUND = -1;

    struct Joint {
        std::string Name;
        int Parent = -1;
        /// In world units, y up.
        Vec2 Pivot{0};

        bool operator==(const Joint&) const = default;
    };

    /// Shapes that follow one another in the file and hang on one bone.
    struct Slot {
        /// An index into the piece's bones; `ON_THE_GROUND` for a shadow.
        int Bone = 0;
        std::vector<pugi::xml_node> Shapes;
    };

    /// "Body"; or "Outside" and "Inside"; or "Stage0", "Stage1" and so on.
    struct Piece {
        std::string Name;
        /// Parents before children, the root first.
        std::vector<Joint> Bones;
        std::vector<Slot> Slots;
        /// Holds all of it, loosely; SVG units.
        Rect Area;
    };

    ObjectDrawing(AssetSources& sources, const std::string& period, const std::string& name);

    bool HasBones() const;
    /// Must be called once, before the pieces are used.
    void TakeApart(const std::optional<RigSource>& rig);

    Kinds Kind() const { return _kind; }
    const std::vector<Piece>& Pieces() const { return _pieces; }
    /// Trimmed, at `density` pixels to the world unit.
    Bitmap Draw(const Piece& piece, float density, Shadow shadow = Shadow::With) const;
    Bitmap Draw(const Piece& piece, const Slot& slot, float density) const;
    [[noreturn]] void RefuseAsEmpty(const Piece& piece) const;

private:
    std::vector<pugi::xml_node> FindPieceGroups();
    Rect Measure(const Piece& piece) const;
    Bitmap DrawShapes(const Rect& area, float density, const std::vector<pugi::xml_node>& shapes) const;

    SvgDrawing _svg;
    Kinds _kind = Kinds::Plain;
    std::vector<Piece> _pieces;
};

}  // namespace quelora
