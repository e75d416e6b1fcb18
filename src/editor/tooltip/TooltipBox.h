#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace quelora {

class Label;

/// The one box that names the control under the pointer, or the selected one. With `isTranslation` the text is the
/// term `translationSubCat`/`tooltip`. The box stands above a control in a bottom strip (`isBottomLine`), below one in
/// a top strip (`isTopLine`) and otherwise beside it.
class TooltipBox {
public:
    static inline auto& TooltipBoxRect = RunState<Ref<RectTransform>>();
    static inline auto& TooltipBoxText = RunState<Ref<Label>>();
    /// What the box is placed against; the distances suit a pivot in its middle.
    static inline auto& ToolTipFollowBox = RunState<Ref<RectTransform>>();

    static void AddTooltipToButton(SceneObject& obj, const std::string& tooltip, bool isBottomLine, bool isTranslation,
                                   const std::string& translationSubCat, bool isTopLine);
    static void AddTooltipToButtonOnOtherLocation(SceneObject& obj, SceneObject& otherLocation,
                                                  const std::string& tooltip, bool isBottomLine, bool isTranslation,
                                                  const std::string& translationSubCat, bool isTopLine);
    static void ChangeTooltipButton(SceneObject& obj, const std::string& tooltip, bool isBottomLine, bool isTranslation,
                                    const std::string& translationSubCat, bool isTopLine);
    static void RemoveToolTip(SceneObject& obj);

    static void PointerEnter(SceneObject& obj, const std::string& tooltip, bool isBottomLine, bool isTranslation,
                             const std::string& translationSubCat, bool isTopLine);
    static void PointerExit();
    /// Places the box again, for a control that moves. It never leaves the screen.
    static void UpdateToolbox();

protected:
    static inline bool& _toolTipVisible = RunState(false);

private:
    struct Placement {
        Vec2 Pivot;
        /// From the control, in screen pixels.
        Vec2 Offset;
    };

    static Placement ChoosePlacement();

    static inline bool& _toolTipBottomLine = RunState(false);
    static inline bool& _toolTipTopLine = RunState(false);
    static inline auto& _canvasRect = RunState<Ref<RectTransform>>();
};

}  // namespace quelora
