#pragma once

#include "platform/ui/layout/LayoutGroup.h"

namespace quelora {

/// A row or a column. Children keep their own size on an axis that it does not control. Where it does, they are
/// stretched across the line; along the line they get their preferred size, the flexible ones share what is left, and
/// all give way towards their minimum when room is short.
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing = 0;
    bool ControlWidth = false;
    bool ControlHeight = false;

    void Describe(Fields& fields) override;
    float PreferredSize(Axis axis) const override;
    void Arrange(Axis axis) override;

protected:
    explicit LinearLayoutGroup(Axis direction) : _direction(direction) {}

private:
    struct Wish {
        RectTransform* Child;
        float Min, Length, Flexible;
    };

    bool Controls(Axis axis) const { return axis == Axis::Horizontal ? ControlWidth : ControlHeight; }
    std::vector<Wish> Wishes(Axis axis) const;
    float LineLength(const std::vector<Wish>& wishes) const;
    void ArrangeAlongTheLine(std::vector<Wish> wishes);

    Axis _direction;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
};

}  // namespace quelora
