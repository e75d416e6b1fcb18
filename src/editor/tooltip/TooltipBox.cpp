/*
 * Shows a text box beside a control while the pointer is on it. All controls share one box, which
 * is created on first use and then refilled, resized and moved. Adding a tooltip puts a
 * ButtonHighlight on the control, whose enter and exit events show and hide the box. On entering,
 * the text and width are set first, because the choice of the side and the final shift into the
 * canvas depend on the size of the box.
 */
#include "editor/tooltip/TooltipBox.h"

#include <algorithm>

#include "frame/widgets/ButtonHighlight.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/text/Unicode.h"
#include "platform/ui/graphics/Label.h"
#include "platform/ui/graphics/Localize.h"

namespace quelora {

namespace {

constexpr float WIDTH_PER_CHARACTER = 13;
constexpr float PADDING = 30;
/// A control of a bottom strip that is within this many box widths of the left edge opens its box to the right.
constexpr float LEFT_EDGE_ZONE = 1.5f;
constexpr float EDGE_NUDGE = 5;
/// On the right half, the box of a top strip hangs lower by this many of the control's heights.
constexpr float RIGHT_HALF_DROP = 1.5f;

/// The shift that brings `box` inside `screen`.
Vec2 ShiftInto(const Rect& screen, const Rect& box) {
    Vec2 shift;
    for (const int axis : {0, 1}) {
        // Worked out per axis, for a screen from 0 to 100. A box from 90 to 120 gets max(-20, -90)
        // = -20 and ends at 100. One from 50 to 170 is too wide and gets max(-70, -50) = -50, so
        // it starts at 0: where both edges cannot fit, the lower one wins.
        shift[axis] = std::max(std::min(0.0f, screen.Max[axis] - box.Max[axis]), screen.Min[axis] - box.Min[axis]);
    }
    return shift;
}

}  // namespace

void TooltipBox::AddTooltipToButton(SceneObject& obj, const std::string& tooltip, bool isBottomLine, bool isTranslation,
                                    const std::string& translationSubCat, bool isTopLine) {
    AddTooltipToButtonOnOtherLocation(obj, obj, tooltip, isBottomLine, isTranslation, translationSubCat, isTopLine);
}

void TooltipBox::AddTooltipToButtonOnOtherLocation(SceneObject& obj, SceneObject& otherLocation,
                                                   const std::string& tooltip, bool isBottomLine, bool isTranslation,
                                                   const std::string& translationSubCat, bool isTopLine) {
    auto* highlight = obj.AddComponent<ButtonHighlight>();
    // The texts are captured by value, as the caller's strings may be gone when the pointer comes.
    // The place is held as a reference that turns null with its object, and then no box opens.
    highlight->OnPointerEntered.Subscribe(highlight, [=, place = Ref<SceneObject>(otherLocation)](SceneObject&) {
        if (place) PointerEnter(*place, tooltip, isBottomLine, isTranslation, translationSubCat, isTopLine);
    });
    highlight->OnPointerExited.Subscribe(highlight, [](SceneObject&) { PointerExit(); });
}

void TooltipBox::ChangeTooltipButton(SceneObject& obj, const std::string& tooltip, bool isBottomLine,
                                     bool isTranslation, const std::string& translationSubCat, bool isTopLine) {
    // Each tooltip adds a component of its own, so without this the old text's handler would still
    // run beside the new one.
    RemoveToolTip(obj);
    AddTooltipToButton(obj, tooltip, isBottomLine, isTranslation, translationSubCat, isTopLine);
}

void TooltipBox::RemoveToolTip(SceneObject& obj) {
    // Removed at once, so that a component added right afterwards is the only one. Other
    // subscriptions to the same highlight go with it.
    if (auto* highlight = obj.GetComponent<ButtonHighlight>()) highlight->DestroyComponentNow();
}

void TooltipBox::PointerEnter(SceneObject& obj, const std::string& tooltip, bool isBottomLine, bool isTranslation,
                              const std::string& translationSubCat, bool isTopLine) {
    // Also true after the box was destroyed along with its canvas, in which case a new one is
    // made.
    if (!TooltipBoxRect) {
        const Ref<SceneObject> box = Template("UI/UIUtilities/TooltipBox").Instantiate(Scene::Find("Canvas/SafeArea"));
        TooltipBoxRect = box->GetRect();
        TooltipBoxText = box->GetComponentInChildren<Label>();
    }
    TooltipBoxText->Text = tooltip;
    // With a translation, the subcategory and the tooltip form the term: "InGame" and "EDIT" give
    // "InGame/EDIT".
    TooltipBoxText->GetComponent<Localize>()->SetTerm(isTranslation ? translationSubCat + "/" + tooltip : "");

    // The estimate by characters is too narrow for Chinese, Japanese and Korean.
    const float estimate = static_cast<float>(Unicode::Utf16Length(TooltipBoxText->Text)) * WIDTH_PER_CHARACTER;
    // The wider of the two measures counts. Ten characters are estimated at 130, so a preferred
    // width of 118 gives 160 with the padding, and one of 150 gives 180.
    TooltipBoxRect->SetWidth(std::max(estimate, TooltipBoxText->PreferredWidth()) + PADDING);
    // The last sibling is drawn over the others, so the box is not covered by them.
    TooltipBoxRect->Object().SetAsLastSibling();
    TooltipBoxRect->Object().SetActive(true);

    ToolTipFollowBox = obj.GetRect();
    _toolTipBottomLine = isBottomLine;
    _toolTipTopLine = isTopLine;
    UpdateToolbox();
    _toolTipVisible = true;
}

void TooltipBox::PointerExit() {
    if (!TooltipBoxRect) return;
    TooltipBoxRect->Object().SetActive(false);
    _toolTipVisible = false;
}

void TooltipBox::UpdateToolbox() {
    // Nothing is moved before the first box exists, or once the control it belongs to is gone.
    if (!TooltipBoxRect || !ToolTipFollowBox) return;
    if (!_canvasRect) _canvasRect = Scene::Find("Canvas")->GetRect();
    const Placement placement = ChoosePlacement();
    SceneObject& box = TooltipBoxRect->Object();
    // The pivot has to be set before the position, since it decides which point of the box is put
    // there. The shift comes last, as it needs the rectangle of the box where it now stands.
    TooltipBoxRect->Pivot = placement.Pivot;
    box.SetPosition(ToolTipFollowBox->Object().Position() + placement.Offset);
    box.SetPosition(box.Position() + ShiftInto(_canvasRect->WorldRect(), TooltipBoxRect->WorldRect()));
}

// The first case that fits wins, so the edges of a bottom strip are tested before its general
// case. The pivot names the point of the box that is laid at the offset from the control: {0, 0}
// is the lower left corner, from which the box extends to the right and upwards.
TooltipBox::Placement TooltipBox::ChoosePlacement() {
    const float x = ToolTipFollowBox->Object().Position().x;
    const Vec2 scale = _canvasRect->Object().WorldScale();
    const Vec2 control = ToolTipFollowBox->Size() * scale;
    const float canvasWidth = _canvasRect->Size().x;
    const float boxWidth = TooltipBoxRect->Size().x;
    const bool isOnLeft = x < canvasWidth / 2;

    // For a box 200 wide the zone ends at x = 300.
    if (_toolTipBottomLine && x < LEFT_EDGE_ZONE * boxWidth) return {{0, 0}, {EDGE_NUDGE, control.x}};
    if (_toolTipBottomLine && !isOnLeft && x > canvasWidth * scale.x - boxWidth)
        return {{1, 0}, {-EDGE_NUDGE, control.y}};
    // A pivot at the top edge lets the box hang down below the control, as there is no room above
    // a top strip.
    if (_toolTipTopLine) {
        const float drop = isOnLeft ? 0 : RIGHT_HALF_DROP * ToolTipFollowBox->Size().y;
        return {{0.5f, 1}, {0, -control.y - drop}};
    }
    if (_toolTipBottomLine) return {{0.5f, 0}, {0, control.y}};
    // A control in neither strip gets its box at the side, opening towards the middle of the
    // canvas.
    return isOnLeft ? Placement{{0, 0.5f}, {control.x, 0}} : Placement{{1, 0.5f}, {-control.x, 0}};
}

}  // namespace quelora
