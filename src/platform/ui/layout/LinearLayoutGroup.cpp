/*
 * Lays children out in a row or a column. Along the line, each child is first turned into a wish
 * with a minimum, a length and a flexible share; the wishes give the group's preferred size and
 * are then stretched or squeezed to the room. Across the line each child is placed by itself.
 */
#include "platform/ui/layout/LinearLayoutGroup.h"

#include <algorithm>

#include "platform/scene/Fields.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/LayoutElement.h"

namespace quelora {

REGISTER_COMPONENT(HorizontalLayoutGroup);
REGISTER_COMPONENT(VerticalLayoutGroup);

void LinearLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("Spacing", Spacing)("ControlWidth", ControlWidth)("ControlHeight", ControlHeight);
}

std::vector<LinearLayoutGroup::Wish> LinearLayoutGroup::Wishes(Axis axis) const {
    std::vector<Wish> wishes;
    for (RectTransform* child : Children()) {
        const auto& limits = LayoutElement::LimitsOf(child->Object(), axis);
        const std::optional<float> preferred =
            Controls(axis) ? Layout::PreferredSize(child->Object(), axis) : std::nullopt;
        // A size that this group gave out in the last frame must not come back as the child's own.
        const bool isStretched = Controls(axis) && (axis != _direction || limits.Flexible > 0);
        // A stretched child with no preferred size asks for 0 instead of its present size.
        if (preferred || isStretched) {
            wishes.push_back({child, limits.Min.value_or(0), preferred.value_or(0), limits.Flexible});
        } else {
            // The child's fitter may not have run yet in this pass. With minimum and length equal
            // and no flexible share, the child neither grows nor shrinks.
            const float own = Layout::OwnSize(*child, axis);
            wishes.push_back({child, own, own, 0});
        }
    }
    return wishes;
}

float LinearLayoutGroup::LineLength(const std::vector<Wish>& wishes) const {
    // Starting one spacing short leaves gaps only between children: 50 and 30 with spacing 10 make
    // 90.
    float length = wishes.empty() ? 0 : -Spacing;
    for (const Wish& wish : wishes) length += wish.Length + Spacing;
    return length;
}

float LinearLayoutGroup::PreferredSize(Axis axis) const {
    const std::vector<Wish> wishes = Wishes(axis);
    // The empty case must return here, because the maximum of an empty range is undefined.
    if (axis == _direction || wishes.empty()) return PaddingOn(axis) + LineLength(wishes);
    return PaddingOn(axis) + std::ranges::max(wishes, {}, &Wish::Length).Length;
}

void LinearLayoutGroup::Arrange(Axis axis) {
    if (axis == _direction) return ArrangeAlongTheLine(Wishes(axis));
    for (RectTransform* child : Children()) {
        const float length = Controls(axis) ? Room(axis) : Layout::OwnSize(*child, axis);
        Place(*child, axis, AlignedStart(axis, length), length);
    }
}

void LinearLayoutGroup::ArrangeAlongTheLine(std::vector<Wish> wishes) {
    const float spare = Room(_direction) - LineLength(wishes);
    // Spare room of 60 over flexible shares 1 and 2 adds 20 and 40. If 30 is missing, lengths 100
    // and 50 with minimums 40 and 20 can give up 60 and 30, so they lose 20 and 10.
    const auto weight = [spare](const Wish& wish) { return spare >= 0 ? wish.Flexible : wish.Length - wish.Min; };
    float weights = 0;
    for (const Wish& wish : wishes) weights += weight(wish);
    if (weights > 0) {
        // When more is missing than the children can give up, they stop at their minimums and the
        // line overflows.
        for (Wish& wish : wishes) wish.Length = std::max(wish.Min, wish.Length + spare * weight(wish) / weights);
    }

    // Measured again, since the lengths may have just changed.
    float start = AlignedStart(_direction, LineLength(wishes));
    for (const Wish& wish : wishes) {
        Place(*wish.Child, _direction, start, wish.Length);
        start += wish.Length + Spacing;
    }
}

}  // namespace quelora
