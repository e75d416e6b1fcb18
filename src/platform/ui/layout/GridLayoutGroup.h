#pragma once

#include "platform/ui/layout/LayoutGroup.h"

namespace quelora {

/// Cells of one size, filled row by row; with `Rows` set, column by column.
class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 CellSize{100};
    Vec2 Spacing{0};
    /// With neither set, there are as many columns as fit.
    int Columns = 0, Rows = 0;

    void Describe(Fields& fields) override;
    float PreferredSize(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    int CellCount(Axis axis) const;
    float GridLength(Axis axis) const;
};

}  // namespace quelora
