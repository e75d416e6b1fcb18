/*
 * Derives a grid from the number of cells in one line, which comes from Rows, from Columns or from
 * what fits the width. The number of lines then follows from the children. Measuring and placing
 * share these counts, so they agree.
 */
#include "platform/ui/layout/GridLayoutGroup.h"

#include <algorithm>

#include "platform/scene/Fields.h"

namespace quelora {

REGISTER_COMPONENT(GridLayoutGroup);

void GridLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("CellSize", CellSize)("Spacing", Spacing)("Columns", Columns)("Rows", Rows);
}

int GridLayoutGroup::CellCount(Axis axis) const {
    constexpr float ROUNDING_SLACK = 0.01f;
    // The last cell needs no spacing after it, so one is added to the room: 320 wide with cells of
    // 100 and spacing 10 gives 330 / 110 = 3. The slack keeps 2.9999 from being cut to 2.
    const float fitting =
        (Room(Axis::Horizontal) + Spacing.x + ROUNDING_SLACK) / std::max(CellSize.x + Spacing.x, 1.0f);
    const int perLine = Rows > 0 ? Rows : Columns > 0 ? Columns : std::max(static_cast<int>(fitting), 1);
    if (axis == (Rows > 0 ? Axis::Vertical : Axis::Horizontal)) return perLine;
    // Rounds up: 7 children at 3 to a line need 3 lines.
    return (static_cast<int>(Children().size()) + perLine - 1) / perLine;
}

float GridLayoutGroup::GridLength(Axis axis) const {
    const auto cells = static_cast<float>(CellCount(axis));
    // Without children there are no lines, and the length would be minus one spacing.
    return std::max(Along(axis, (CellSize + Spacing) * cells - Spacing), 0.0f);
}

float GridLayoutGroup::PreferredSize(Axis axis) const {
    return PaddingOn(axis) + GridLength(axis);
}

void GridLayoutGroup::Arrange(Axis axis) {
    const Axis direction = Rows > 0 ? Axis::Vertical : Axis::Horizontal;
    const int perLine = CellCount(direction);
    const float start = AlignedStart(axis, GridLength(axis));
    int index = 0;
    for (RectTransform* child : Children()) {
        const int cell = axis == direction ? index % perLine : index / perLine;
        Place(*child, axis, start + static_cast<float>(cell) * Along(axis, CellSize + Spacing), Along(axis, CellSize));
        ++index;
    }
}

}  // namespace quelora
