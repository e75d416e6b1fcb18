#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/layout/LayoutSource.h"

namespace quelora {

class DataNode;

/// Written `[left, bottom, right, top]`, or as one number.
struct Insets {
    float Left = 0, Bottom = 0, Right = 0, Top = 0;

    static Insets FromData(const DataNode& node);
};

/// Places the active children of its object, from the top left.
class LayoutGroup : public Component, public LayoutSource {
public:
    Insets Padding;
    /// Where the children stand when they leave room to spare.
    TextAlignment ChildAlignment = TextAlignment::TopLeft;

    void Describe(Fields& fields) override;
    virtual void Arrange(Axis axis) = 0;

protected:
    std::vector<RectTransform*> Children() const;
    float PaddingOn(Axis axis) const;
    /// The length inside the padding.
    float Room(Axis axis) const;
    /// How far from the left or top edge something of that length starts.
    float AlignedStart(Axis axis, float length) const;
    static void Place(RectTransform& child, Axis axis, float start, float length);
};

}  // namespace quelora
