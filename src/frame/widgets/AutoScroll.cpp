/*
 * Watches the event system's selection every frame and, when it moves to a control below this
 * component, shifts the content just far enough to bring that control into view. Because prevGo
 * remembers the last selection, a control is scrolled to once and not held there. ScrollTo leaves
 * the rectangles it measured in viewRect and currentRect, which the debug overlay draws.
 */
#include "frame/widgets/AutoScroll.h"

#include "platform/base/Log.h"
#include "platform/render/SpriteBatch.h"
#include "platform/scene/Fields.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/ui/controls/EventSystem.h"
#include "platform/ui/graphics/Graphic.h"

namespace quelora::Menu {

REGISTER_COMPONENT(AutoScroll);

class AutoScroll::Outlines : public Graphic {
public:
    Ref<AutoScroll> Owner;

    Outlines() { RaycastTarget = false; }

    void Draw(SpriteBatch& batch, const Rect&, const Affine&, quelora::Color) override {
        constexpr quelora::Color CYAN{0, 1, 1}, GREEN{0, 1, 0};
        if (!Owner || !Owner->debug) return;
        Outline(batch, Owner->viewRect, CYAN);
        Outline(batch, Owner->currentRect, GREEN);
    }

private:
    static void Outline(SpriteBatch& batch, const Rect& area, quelora::Color color) {
        // Each of these two opposite corners gives two strips one pixel thick, which together make
        // the four sides.
        for (const Vec2 corner : {Vec2(area.Min.x, area.Max.y), Vec2(area.Max.x, area.Min.y)}) {
            batch.Fill({area.Min, corner + Vec2(1)}, color);
            batch.Fill({corner, area.Max + Vec2(1)}, color);
        }
    }
};

void AutoScroll::Describe(Fields& fields) {
    fields("debug", debug)("scrollRect", scrollRect)("content", content)("scrollPadding", scrollPadding);
}

void AutoScroll::OnFirstFrame() {
    view = scrollRect;
    if (!debug) return;
    SceneObject* overlay = Scene::Create("Outlines", &Object());
    overlay->AddComponent<RectTransform>();
    overlay->AddComponent<Outlines>()->Owner = this;
}

void AutoScroll::OnFrame() {
    SceneObject* current = EventSystem::Selected();
    const bool isNew = current && current != prevGo.Get() && current->GetComponentInParent<AutoScroll>() == this;
    if (isNew && view && content && current->GetRect()) ScrollTo(*current->GetRect());
    // Stored for selections elsewhere too, so returning to the same control counts as new.
    prevGo = current;
}

void AutoScroll::ScrollTo(const RectTransform& element) {
    viewRect = view->WorldRect();
    currentRect = element.WorldRect();
    const float pixelsPerUnit = view->Object().WorldScale().y;
    const bool isAbove = currentRect.Center().y > viewRect.Center().y;
    const float overlap = isAbove ? currentRect.Max.y - viewRect.Max.y : viewRect.Min.y - currentRect.Min.y;
    if (overlap <= 0) return;

    // The overlap is in pixels but the content moves in its own units. A control 40 pixels past
    // the edge at scale 2 moves it 20, plus 20 of padding.
    const float amount = overlap / pixelsPerUnit + scrollPadding;
    content->AnchoredPosition.y += isAbove ? -amount : amount;
    if (debug) Log::Info("Scroll {} {}", isAbove ? "up" : "down", amount);
    // Measured again so that the outline follows the moved control.
    currentRect = element.WorldRect();
}

}  // namespace quelora::Menu
