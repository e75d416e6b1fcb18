/*
 * Compares the selection with the last one handled and, when it is a new direct child of the
 * content, sets the content's offset so that the child's top meets the top of the view.
 */
#include "frame/widgets/ScrollRectEnsureVisible.h"

#include <algorithm>

#include "platform/scene/Fields.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/controls/EventSystem.h"
#include "platform/ui/controls/ScrollView.h"

namespace quelora {

REGISTER_COMPONENT(ScrollRectEnsureVisible);

void ScrollRectEnsureVisible::Describe(Fields& fields) {
    fields("contentPanel", contentPanel);
}

void ScrollRectEnsureVisible::OnFirstFrame() {
    scrollRectTransform = GetRect();
    const auto* view = GetComponent<ScrollView>();
    if (!contentPanel && view) contentPanel = view->Content;
}

void ScrollRectEnsureVisible::OnFrame() {
    SceneObject* selected = EventSystem::Selected();
    // Hovering leaves lastSelected unchanged, so a selection made meanwhile is scrolled to once
    // the pointer leaves.
    if (_mouseHover || !selected || selected == lastSelected.Get()) return;
    if (!scrollRectTransform || !contentPanel || selected->Parent() != &contentPanel->Object()) return;

    const RectTransform& selectedRectTransform = *Ref<RectTransform>(selected->GetRect());
    const float top = selected->LocalPosition().y + selectedRectTransform.LocalRect().Max.y;
    const float travel = std::max(contentPanel->Size().y - scrollRectTransform->Size().y, 0.0f);
    // With content 1000 high in a view of 400, travel is 600: a top at -300 scrolls to 300, one at
    // -800 stops at 600.
    contentPanel->AnchoredPosition.y = std::clamp(-top, 0.0f, travel);
    lastSelected = selected;
}

}  // namespace quelora
