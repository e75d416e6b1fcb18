/*
 * Keeps the root canvases fitted to the screen, and finds by one kind of walk both what to draw
 * and what the pointer hits. `Collect` carries place, clip, alpha, order and hit permission from
 * parent to child and lists the graphics, and `BackToFront` sorts them. `DrawAll` follows that
 * list and `Raycast` reverses its hits, so what is drawn last is hit first. The walks start from a
 * shared list of roots, which `OnCreate` extends and `LayoutAll` prunes.
 */
#include "platform/ui/graphics/Canvas.h"

#include <algorithm>
#include <optional>

#include "platform/device/Screen.h"
#include "platform/render/SpriteBatch.h"
#include "platform/scene/Fields.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/ui/graphics/CanvasGroup.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/graphics/RectMask.h"
#include "platform/ui/layout/Layout.h"

namespace quelora {

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(RectMask);

namespace {

/// What an object inherits from those above it.
struct Surroundings {
    Affine Place;
    // In screen pixels; without a value nothing is cut off.
    std::optional<Rect> Clip;
    float Alpha = 1;
    int SortingOrder = 0;
    bool CanBeHit = true;
};

// One graphic, its rectangle in its object's own units, and what it inherited when the walk
// reached it.
struct Shown {
    Graphic* Item;
    Rect Area;
    Surroundings In;
};

/// The root canvases that exist, in creation order; a map's thousands of objects need not be searched for them.
std::vector<Ref<Canvas>>& rootCanvases = RunState<std::vector<Ref<Canvas>>>();

void Inherit(const Component& component, Surroundings& in) {
    if (const auto* group = QuickCast<const CanvasGroup>(&component)) {
        in.Alpha *= group->Alpha;
        // Permission is only ever taken away on the way down, so a group further in cannot give it
        // back.
        in.CanBeHit = in.CanBeHit && group->BlocksRaycasts;
    } else if (const auto* canvas = QuickCast<const Canvas>(&component)) {
        in.CanBeHit = in.CanBeHit && canvas->ReceivesRaycasts;
        if (!canvas->OverrideSorting) return;
        in.SortingOrder = canvas->SortingOrder;
        // Lifts this part out of the masks above it; alpha and hit permission still come through.
        in.Clip.reset();
    }
}

// `in` is a copy, so what one branch changes does not reach its siblings.
void Collect(const SceneObject& object, Surroundings in, std::vector<Shown>& shown) {
    if (!object.IsActive() || !object.Visible) return;
    in.Place = in.Place * object.LocalToParent();
    const Rect area = object.GetRect() ? object.GetRect()->LocalRect() : Rect();

    std::vector<Component*> components = object.Components();
    std::erase_if(components, [](const Component* component) { return !component->IsActive(); });
    // Runs over all the components before any graphic is listed, so that a group counts for a
    // graphic on the same object whatever their order.
    for (const Component* component : components) Inherit(*component, in);
    for (Component* component : components) {
        if (auto* graphic = QuickCast<Graphic>(component)) shown.push_back({graphic, area, in});
    }
    // Comes after the object's own graphics are listed, so the mask cuts its children but not the
    // object itself.
    if (const auto* mask = object.GetComponent<RectMask>(); mask && mask->IsActive()) {
        in.Clip = in.Clip ? in.Clip->Intersection(in.Place * area) : in.Place * area;
    }
    for (const SceneObject* child : object.Children()) Collect(*child, in, shown);
}

std::vector<Shown> BackToFront() {
    std::vector<Shown> shown;
    for (const Ref<Canvas>& canvas : rootCanvases) {
        if (!canvas || !canvas->IsActive()) continue;
        Surroundings root;
        root.SortingOrder = canvas->SortingOrder;
        if (const SceneObject* parent = canvas->Object().Parent()) root.Place = parent->LocalToWorld();
        Collect(canvas->Object(), root, shown);
    }
    // Has to be stable: graphics of equal order stay in tree order, and root canvases of equal
    // order in creation order.
    std::ranges::stable_sort(shown, {}, [](const Shown& entry) { return entry.In.SortingOrder; });
    return shown;
}

bool IsHit(const Shown& entry, Vec2 pixel) {
    const Surroundings& in = entry.In;
    if (!entry.Item->RaycastTarget || !in.CanBeHit || (in.Clip && !in.Clip->Contains(pixel))) return false;
    // The second test takes the pixel back into the object's own units, where a turned rectangle
    // is upright again, so the space around its slanted sides is not hit.
    return (in.Place * entry.Area).Contains(pixel) && entry.Area.Contains(in.Place.Inverse() * pixel);
}

}  // namespace

void Canvas::Describe(Fields& fields) {
    fields("SortingOrder", SortingOrder)("OverrideSorting", OverrideSorting)("ReceivesRaycasts", ReceivesRaycasts);
}

void Canvas::OnCreate() {
    const SceneObject* parent = Object().Parent();
    // A nested canvas is reached by the walk from its root; listed here as well, it would be drawn
    // twice.
    if (parent && parent->GetComponentInParent<Canvas>()) return;
    if (!GetRect()) Object().AddComponent<RectTransform>();
    rootCanvases.emplace_back(this);
    FitToScreen();
}

float Canvas::ScaleFactor() {
    const Vec2 scale = Screen::Size() / REFERENCE_SIZE;
    // A screen of 1920 by 1200 gives 1.5 and about 1.67. The smaller one leaves 1280 by 800 units,
    // so neither side falls below the reference.
    return std::min(scale.x, scale.y);
}

void Canvas::FitToScreen() {
    RectTransform& rect = *GetRect();
    rect.AnchorMin = rect.AnchorMax = rect.Pivot = Vec2(0.5f);
    rect.SizeDelta = Screen::Size() / ScaleFactor();
    Object().LocalScale = Vec2(ScaleFactor());
    Object().SetPosition(Screen::Size() / 2.0f);
}

void Canvas::LayoutAll() {
    // Has to come first, because the loop uses each canvas without testing it.
    std::erase_if(rootCanvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    for (const Ref<Canvas>& canvas : rootCanvases) {
        canvas->FitToScreen();
        if (canvas->IsActive()) Layout::Rebuild(canvas->Object());
    }
}

void Canvas::DrawAll(SpriteBatch& batch) {
    const Rect screen{Vec2(0), Screen::Size()};
    for (const auto& [graphic, area, in] : BackToFront()) {
        if (in.Alpha <= 0 || !(in.Place * area).Overlaps(in.Clip.value_or(screen))) continue;
        batch.SetClip(in.Clip);
        graphic->Draw(batch, area, in.Place, graphic->StateTint * Color::White().WithAlpha(in.Alpha));
    }
    // Leaves no clip behind for what the batch draws next.
    batch.SetClip(std::nullopt);
}

std::vector<Graphic*> Canvas::Raycast(Vec2 pixel) {
    std::vector<Graphic*> hits;
    for (const Shown& entry : BackToFront()) {
        if (IsHit(entry, pixel)) hits.push_back(entry.Item);
    }
    std::ranges::reverse(hits);
    return hits;
}

}  // namespace quelora
