#pragma once

#include "platform/scene/Component.h"

namespace quelora::Menu {

/// Keeps a newly selected control anywhere below it inside a vertical view.
class AutoScroll : public Component {
public:
    /// Logs each move, and outlines the view and the control.
    bool debug = false;
    Ref<RectTransform> scrollRect, content;
    float scrollPadding = 20;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    class Outlines;

    void ScrollTo(const RectTransform& element);

    Ref<SceneObject> prevGo;
    Ref<RectTransform> view;
    /// In screen pixels.
    Rect currentRect, viewRect;
};

}  // namespace quelora::Menu
